// Illustrations of the prophecy page (keys "pro-" + link id), merged into the shared
// table (created if absent). Written by the illustrations tool from its manifest.
(function (T) {
  window.IMAGES = T;
})((typeof IMAGES === 'object' && IMAGES) || {});
