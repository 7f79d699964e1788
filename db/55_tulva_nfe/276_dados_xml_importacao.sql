-- The document manager's login of each company for the entry notes' XML import (the XML import
-- dialog): host (with or without its scheme), port, group, user and password, beside the
-- emission server's EDOC_* columns (EDOC_DELIMITADOR and EDOC_HTTPS serve both).
ALTER TABLE tulva_nfe.parametros
  ADD COLUMN IF NOT EXISTS xml_host    varchar(200),
  ADD COLUMN IF NOT EXISTS xml_porta   varchar(10),
  ADD COLUMN IF NOT EXISTS xml_grupo   varchar(100),
  ADD COLUMN IF NOT EXISTS xml_usuario varchar(100),
  ADD COLUMN IF NOT EXISTS xml_senha   varchar(200);
