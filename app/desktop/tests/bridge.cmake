# Unit tests of the bridge and the updater, the updater over real TLS on loopback, and a host
# executable whose updater trusts a test CA (end-to-end tests of updates use it).
add_executable(bridge_tests
  z85_test.cpp
  bridge_permissions_test.cpp
  semver_test.cpp
  rfc3339_test.cpp
  manifest_test.cpp
  minisign_test.cpp
  installer_test.cpp
  update_tls_test.cpp
)
target_link_libraries(bridge_tests PRIVATE alv_bridge GTest::gtest_main)
target_compile_definitions(bridge_tests PRIVATE
  ALV_TLS_SERVER="${PROJECT_SOURCE_DIR}/tests/e2e/lib/tls-update-server.js"
  ALV_NODE="${NODE}")
gtest_discover_tests(bridge_tests DISCOVERY_TIMEOUT 30)

# Same host as `alvorim`, but the update endpoint, the release key and a CA for the updater come
# from the environment (ALV_TEST_UPDATE_ENDPOINT, ALV_TEST_RELEASE_PUBKEY, ALV_TEST_UPDATE_CA).
# Built only with the tests; the released executable has no such code.
add_executable(alvorim-update-test update_test_host_main.cpp)
target_link_libraries(alvorim-update-test PRIVATE alv_gtk alv_config alv_site_store)
