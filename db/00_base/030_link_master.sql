-- The MASTER database link: the master is another database reached through postgres_fdw, so a
-- change made across the link is part of the local transaction (committed or rolled back with
-- it). The server's host and dbname are the installation's (tests point them at a master database
-- of their own). The superuser's mapping lets the application role use the link without a
-- password stored anywhere: the link logs in as the cluster's owner by peer authentication.
CREATE EXTENSION IF NOT EXISTS postgres_fdw;
CREATE SERVER IF NOT EXISTS master FOREIGN DATA WRAPPER postgres_fdw
  OPTIONS (host '/var/run/postgresql', dbname 'tulva_master', batch_size '100');
ALTER SERVER master OWNER TO tulva;
CREATE USER MAPPING IF NOT EXISTS FOR PUBLIC SERVER master OPTIONS (user 'postgres', password_required 'false');
CREATE SCHEMA IF NOT EXISTS master AUTHORIZATION tulva;
GRANT USAGE ON SCHEMA master TO tulva_user;
