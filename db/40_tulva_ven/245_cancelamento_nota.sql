-- What the note cancellation dialog reads: the romaneio's shipped flag, the order's romaneio, the
-- customer's trade name, the physical receptions of returned goods and their items, and the two
-- sales settings of the cancellation (a closed reception required for "Desistência da Venda",
-- receptions made automatically).
ALTER TABLE tulva_ven.romaneio ADD COLUMN IF NOT EXISTS expedido numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric;
ALTER TABLE tulva_ven.entidade ADD COLUMN IF NOT EXISTS fantasia varchar(100);
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS exige_recepcao_cancelamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS realiza_recepcao_auto       numeric(1) DEFAULT 0;

-- A physical reception (TIPO_RECEPCAO "N" a returned note's goods) of an outgoing note; closed
-- when DATA_ENCERRAMENTO is set.
CREATE TABLE tulva_ven.recepcao_produto (
  id_recepcao_produto   numeric PRIMARY KEY,
  codigo_empresa        numeric NOT NULL,
  tipo_recepcao         varchar(1),
  sequencial_nota_saida numeric,
  data_recepcao         timestamp(0),
  data_encerramento     timestamp(0)
);

CREATE TABLE tulva_ven.item_recepcao_produto (
  id_item_recepcao_produto numeric PRIMARY KEY,
  id_recepcao_produto      numeric NOT NULL REFERENCES tulva_ven.recepcao_produto,
  sequencial_produto       numeric,
  quantidade               numeric(15,4)
);
