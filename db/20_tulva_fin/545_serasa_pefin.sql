-- The credit bureau's negative-registry (PEFIN) batches, the items' columns the title detail's
-- "Serasa/PEFIN" tab reads, the receivable titles each item stands for, and the temporary title a
-- negotiation boleto is made for (PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN).

-- A batch sent to the bureau: closed when it has a closing date or user.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_serasa_pefin;
CREATE TABLE IF NOT EXISTS tulva_fin.serasa_pefin (
  id_serasa_pefin    numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_serasa_pefin'),
  codigo_empresa     numeric,
  numero_remessa     numeric,
  data_fechamento    timestamp(0),
  usuario_fechamento varchar(30)
);

-- An item's communication (INDICADOR_TIPO_COMUNICADO "B": a negotiation boleto) and that boleto's
-- data; SEQUENCIAL_TITULO_GERADO holds the temporary title only while its boleto is made.
ALTER TABLE tulva_fin.serasa_pefin_item
  ADD COLUMN IF NOT EXISTS id_serasa_pefin           numeric REFERENCES tulva_fin.serasa_pefin,
  ADD COLUMN IF NOT EXISTS indicador_tipo_comunicado varchar(1),
  ADD COLUMN IF NOT EXISTS data_emissao              timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento           timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_boleto              numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_titulo_gerado  numeric,
  ADD COLUMN IF NOT EXISTS numero_titulo             varchar(30),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco       varchar(30);

-- The receivable titles an item stands for.
CREATE TABLE IF NOT EXISTS tulva_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item      numeric NOT NULL REFERENCES tulva_fin.serasa_pefin_item ON DELETE CASCADE,
  sequencial_titulo_receber numeric NOT NULL,
  PRIMARY KEY (id_serasa_pefin_item, sequencial_titulo_receber)
);
CREATE INDEX IF NOT EXISTS serasa_pefin_item_documento_titulo
  ON tulva_fin.serasa_pefin_item_documento (sequencial_titulo_receber);

CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_serasa_pefin_item;

-- The temporary title of an item's boleto: the parties, bank and account of the item's first
-- document title, the item's number, nosso número, species, dates and value; its key recorded in
-- the item. Commits nothing: the caller deletes the title after the boleto is stored, in the
-- same unit, so a failed boleto leaves no temporary title behind.
CREATE FUNCTION tulva_fin_pkg_serasa_pefin_item.gera_boleto_pefin(p_id_serasa_pefin_item numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_novo numeric := nextval('tulva_fin.sq_titulo_receber');
BEGIN
  INSERT INTO tulva_fin.titulo_receber (
      sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_cliente_emitente,
      codigo_representante, sequencial_especie_titulo, codigo_empenho, codigo_objeto_custo, codigo_indice, id_especie_cobranca,
      codigo_banco, sequencial_conta_corrente, data_emissao, data_vencimento, data_vencimento_original, valor, multa,
      mora_diaria, numero_titulo_banco, origem, observacao)
  SELECT v_novo, i.codigo_empresa, t.codigo_empresa_local, coalesce(i.numero_titulo, t.numero_titulo), t.codigo_cliente,
         t.codigo_cliente_emitente, t.codigo_representante, t.sequencial_especie_titulo, t.codigo_empenho,
         t.codigo_objeto_custo, t.codigo_indice, coalesce(i.id_especie_cobranca, t.id_especie_cobranca), t.codigo_banco,
         t.sequencial_conta_corrente, coalesce(i.data_emissao, localtimestamp(0)), i.data_vencimento, i.data_vencimento,
         i.valor_boleto, 0, 0, i.numero_titulo_banco, t.origem, 'Boleto de negociação PEFIN'
    FROM tulva_fin.serasa_pefin_item i
    JOIN LATERAL (SELECT t.* FROM tulva_fin.serasa_pefin_item_documento d
                    JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber
                   WHERE d.id_serasa_pefin_item = i.id_serasa_pefin_item
                   ORDER BY t.sequencial_titulo_receber LIMIT 1) t ON true
   WHERE i.id_serasa_pefin_item = p_id_serasa_pefin_item;
  IF NOT FOUND THEN
    RAISE EXCEPTION USING ERRCODE = 'TVN02',
      MESSAGE = format('O item de negativação %s não existe ou não tem títulos!', p_id_serasa_pefin_item);
  END IF;
  UPDATE tulva_fin.serasa_pefin_item SET sequencial_titulo_gerado = v_novo
   WHERE id_serasa_pefin_item = p_id_serasa_pefin_item;
  RETURN v_novo;
END $$;
