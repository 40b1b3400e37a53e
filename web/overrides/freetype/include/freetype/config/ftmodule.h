/* The FreeType modules the game needs: TrueType (Lato) and CFF (Bebas Neue) fonts, hinted
 * (light hinting goes through the auto-fitter), drawn anti-aliased. web/build.sh puts this file
 * in FreeType's build folder, ahead of FreeType's own list of every module, so that the other
 * font formats and renderers are left out of the program. */
FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Driver_ClassRec, cff_driver_class)
FT_USE_MODULE(FT_Module_Class, psaux_module_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, pshinter_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)

/* EOF */
