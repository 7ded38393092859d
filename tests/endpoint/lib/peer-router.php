<?php
// Router of the endpoint tests' PHP server: stands in for the network by giving the request the
// client address that the test names in X-Test-Peer (IPv6 networks and IPv4-mapped addresses,
// which loopback cannot give), then runs the endpoint as the server would.
if (isset($_SERVER['HTTP_X_TEST_PEER'])) $_SERVER['REMOTE_ADDR'] = $_SERVER['HTTP_X_TEST_PEER'];
unset($_SERVER['HTTP_X_TEST_PEER']);
require $_SERVER['DOCUMENT_ROOT'] . '/contato.php';
