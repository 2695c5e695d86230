# A class folder for the browser test: Debian's apache2 with mod_dav_fs as tests/dav starts it, on
# a port of its own, with Basic authentication and the CORS headers a page of another origin
# needs (the preflight OPTIONS answered 204 without credentials). Sourced by browser_test.sh:
#   class_server_config ROOT PORT PAGE_ORIGIN USER PASSWORD; class_server_start ROOT; class_server_stop
class_server_modules=/usr/lib/apache2/modules

class_server_available() {
  [ -x /usr/sbin/apache2 ] && [ -x /usr/bin/htpasswd ] &&
    for m in dav dav_fs headers rewrite auth_basic authn_file authn_core authz_user; do
      [ -f "$class_server_modules/mod_$m.so" ] || return 1
    done
}

class_server_config() {
  local root=$1 port=$2 origin=$3 user=$4 password=$5 m=$class_server_modules
  mkdir -p "$root/served/classe" "$root/locks"
  htpasswd -bcB "$root/htpasswd" "$user" "$password" 2>/dev/null
  cat >"$root/httpd.conf" <<CONF
ServerRoot "$root"
ServerName 127.0.0.1
Listen 127.0.0.1:$port
PidFile $root/httpd.pid
ErrorLog $root/error.log
LoadModule mpm_event_module $m/mod_mpm_event.so
LoadModule authz_core_module $m/mod_authz_core.so
LoadModule authz_user_module $m/mod_authz_user.so
LoadModule authn_core_module $m/mod_authn_core.so
LoadModule authn_file_module $m/mod_authn_file.so
LoadModule auth_basic_module $m/mod_auth_basic.so
LoadModule headers_module $m/mod_headers.so
LoadModule rewrite_module $m/mod_rewrite.so
LoadModule dav_module $m/mod_dav.so
LoadModule dav_fs_module $m/mod_dav_fs.so
DAVLockDB $root/locks/db
StartServers 1
ThreadsPerChild 40
MaxRequestWorkers 80
ServerLimit 2
DocumentRoot "$root/served"
Header always set Access-Control-Allow-Origin "$origin"
Header always set Access-Control-Allow-Methods "GET, HEAD, PUT, DELETE, PROPFIND, LOCK, UNLOCK, OPTIONS"
Header always set Access-Control-Allow-Headers "Authorization, Depth, If, If-Match, If-None-Match, Content-Type, Lock-Token, Timeout"
Header always set Access-Control-Expose-Headers "ETag, Lock-Token"
Header always set Access-Control-Max-Age "600"
Header always merge Vary "Origin"
RewriteEngine On
RewriteCond %{REQUEST_METHOD} =OPTIONS
RewriteRule ^ - [R=204,L]
<Directory "$root/served">
  Dav On
  AuthType Basic
  AuthName "classe"
  AuthUserFile "$root/htpasswd"
  <RequireAny>
    Require method OPTIONS
    Require valid-user
  </RequireAny>
</Directory>
CONF
}

# Runs COMMAND... in the background, its output added to LOG and its pid in PIDFILE, and waits up
# to 5 s for PORT to take connections: serve_on PIDFILE LOG PORT COMMAND...
serve_on() {
  local pidfile=$1 log=$2 port=$3
  shift 3
  "$@" >>"$log" 2>&1 &
  echo $! >"$pidfile"
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}

# Stops the server whose pid is in PIDFILE, waiting for it to end: stop_served PIDFILE.
stop_served() {
  local pid
  [ -f "$1" ] || return 0
  pid=$(cat "$1")
  kill "$pid" 2>/dev/null
  while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  rm -f "$1"
}

class_server_start() {
  local root=$1 port
  port=$(sed -n 's/^Listen 127.0.0.1:\([0-9]*\)$/\1/p' "$root/httpd.conf")
  serve_on "$root/apache.pid" "$root/apache.log" "$port" \
    /usr/sbin/apache2 -f "$root/httpd.conf" -DFOREGROUND
}

class_server_stop() { stop_served "$1/apache.pid"; }

# nginx in front of the class folder, adding the CORS headers itself (the README's set-up for a
# DAV server that sends none): ROOT of its files, PORT, PAGE_ORIGIN, the DAV server's PORT.
class_proxy_start() {
  local root=$1 port=$2 origin=$3 upstream=$4
  mkdir -p "$root/tmp"
  cat >"$root/nginx.conf" <<CONF
daemon off;
pid $root/nginx.pid;
error_log $root/error.log;
events {}
http {
  access_log off;
  client_body_temp_path $root/tmp;
  server {
    listen 127.0.0.1:$port;
    location /classe/ {
      if (\$request_method = OPTIONS) {
        add_header Access-Control-Allow-Origin "$origin" always;
        add_header Access-Control-Allow-Methods "GET, HEAD, PUT, DELETE, PROPFIND, LOCK, UNLOCK, OPTIONS" always;
        add_header Access-Control-Allow-Headers "Authorization, Depth, If, If-Match, If-None-Match, Content-Type, Lock-Token, Timeout" always;
        add_header Access-Control-Max-Age 600 always;
        return 204;
      }
      add_header Access-Control-Allow-Origin "$origin" always;
      add_header Access-Control-Expose-Headers "ETag, Lock-Token" always;
      # The server behind sends its own for this test: only nginx's reach the page.
      proxy_hide_header Access-Control-Allow-Origin;
      proxy_hide_header Access-Control-Allow-Methods;
      proxy_hide_header Access-Control-Allow-Headers;
      proxy_hide_header Access-Control-Expose-Headers;
      proxy_hide_header Access-Control-Max-Age;
      proxy_pass http://127.0.0.1:$upstream;
      proxy_request_buffering off;
    }
  }
}
CONF
  serve_on "$root/nginx.pid.run" "$root/nginx.log" "$port" nginx -c "$root/nginx.conf" -p "$root"
}

class_proxy_stop() { stop_served "$1/nginx.pid.run"; }
