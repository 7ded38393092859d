// Illustration table of the diagram, keyed by node id. Written by the illustrations tool from its
// manifest; a node without an entry shows the ornamental drawing made from its kind and icon.
var IMAGES = (typeof IMAGES === 'object' && IMAGES) || {};
