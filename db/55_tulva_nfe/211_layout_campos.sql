-- What a note print layout reads of an export sale beside the note: the export order's
-- slaughterhouse reference, description, advance and ship, its incoterm, and the number of the
-- container the note's order is loaded in (the container leads to its invoice and the order);
-- the make of the romaneio's vehicle; and the order's currency, which names the amount in words.
CREATE TABLE IF NOT EXISTS tulva_ven.incoterms (
  id_incoterms numeric PRIMARY KEY,
  codigo       varchar(3),
  descricao    varchar(100)
);
ALTER TABLE tulva_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS numero_referencia_frigorifico varchar(30),
  ADD COLUMN IF NOT EXISTS descricao                     varchar(100),
  ADD COLUMN IF NOT EXISTS valor_adiantamento            numeric(15,2),
  ADD COLUMN IF NOT EXISTS nome_navio                    varchar(60),
  ADD COLUMN IF NOT EXISTS id_incoterms                  numeric;
ALTER TABLE tulva_ven.container
  ADD COLUMN IF NOT EXISTS numero_container varchar(20);
CREATE TABLE IF NOT EXISTS tulva_fro.marca (
  id_marca  numeric PRIMARY KEY,
  descricao varchar(60)
);
ALTER TABLE tulva_fro.equipamento
  ADD COLUMN IF NOT EXISTS id_marca numeric;
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS codigo_indice numeric;
