-- The test login may work with company 1, and with no other.
DELETE FROM tulva.empresas_permitidas;
INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 1);
