// The page's accessibility tree as Chromium gives it to a screen reader (CDP's full tree): the
// nodes it does not ignore, each {id, role, name, properties, childIds, backendId}.
export async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const {nodes} = await cdp.send('Accessibility.getFullAXTree');
    return nodes
      .filter((node) => !node.ignored)
      .map((node) => ({
        id: node.nodeId,
        role: node.role?.value,
        name: node.name?.value ?? '',
        properties: Object.fromEntries(
          (node.properties ?? []).map((p) => [p.name, p.value?.value]),
        ),
        childIds: node.childIds ?? [],
        backendId: node.backendDOMNodeId,
      }));
  } finally {
    await cdp.detach();
  }
}

// The tree's buttons (toggles too) by name: {role, name, disabled, pressed}.
export async function treeButtons(page) {
  return (await accessibilityTree(page))
    .filter((node) => node.role === 'button' || node.role === 'toggleButton')
    .map((node) => ({
      role: node.role,
      name: node.name,
      disabled: node.properties.disabled === true,
      pressed: node.properties.pressed,
    }));
}
