<?php echo "servidor";
