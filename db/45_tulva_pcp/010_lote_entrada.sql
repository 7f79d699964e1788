-- Production lots received, by box number, and the production table items that give their SIF
-- (the inspection service's number) when the lot's own is not the one to show.
CREATE TABLE tulva_pcp.item_tabela_pcp (
  id_item_tabela_pcp numeric PRIMARY KEY,
  codigo_sif         numeric
);

CREATE TABLE tulva_pcp.lote_entrada (
  id_lote_entrada    numeric PRIMARY KEY,
  numero_caixa       numeric,
  codigo_sif         numeric,
  id_item_tabela_pcp numeric
);
CREATE INDEX lote_entrada_caixa ON tulva_pcp.lote_entrada (numero_caixa);
