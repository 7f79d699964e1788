-- The payables' view with the symbol of each title's currency (CIFRA), which the entry note's
-- payables grid shows.
CREATE OR REPLACE VIEW tulva_fin.v_titulo_pagar AS
  SELECT t.*, i.cifra
    FROM tulva_fin.titulo_pagar t
    LEFT JOIN tulva_fin.indice i ON i.codigo_indice = t.codigo_indice;
