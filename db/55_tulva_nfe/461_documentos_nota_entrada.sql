-- What the plain-box documents window of an entry note reads: the category's permission to relate
-- outgoing notes another entry note relates already, the outgoing notes' party, kind and romaneio,
-- and the romaneio's date, plate and company.
ALTER TABLE tulva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS permite_relacionar_romaneio numeric(1) DEFAULT 0;
ALTER TABLE tulva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_empresa      numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente      numeric,
  ADD COLUMN IF NOT EXISTS especie             varchar(5),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric;
ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
  ADD COLUMN IF NOT EXISTS data           timestamp(0),
  ADD COLUMN IF NOT EXISTS placa_veiculo  varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa       varchar(2);
