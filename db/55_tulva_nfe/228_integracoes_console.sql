-- What the document manager's payment and logistics steps read and write around a send, resolve
-- and cancellation.

-- Card payments: a collection species paid through the card-checkout API (TIPO "CT",
-- TIPO_INTEGRACAO_API 1), and of an order's card transactions the operation ("F" invoicing), the
-- validity of the pre-authorisation and its status (1 pending ... 7 authorised).
ALTER TABLE tulva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS tipo_integracao_api numeric(1);
ALTER TABLE tulva_ven.historico_transacao_cartao
  ADD COLUMN IF NOT EXISTS operacao             varchar(1),
  ADD COLUMN IF NOT EXISTS vigencia_autorizacao timestamp(0),
  ADD COLUMN IF NOT EXISTS status               numeric(2);

-- Credit analysed by the supplier-pay service: the customer's analysis form (2) and type (whose
-- SUPPLIER_ENVIO_NFE_FSDA 1 lets a note issued in FS-DA in P or A be invoiced there), the order's
-- transaction code and when the note's cancellation reached the service.
CREATE TABLE IF NOT EXISTS tulva_fin.tipo_analise_credito (
  id_tipo_analise_credito numeric PRIMARY KEY,
  descricao               varchar(60),
  supplier_envio_nfe_fsda numeric(1) DEFAULT 0
);
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS forma_analise_credito   numeric(1),
  ADD COLUMN IF NOT EXISTS id_tipo_analise_credito numeric,
  ADD COLUMN IF NOT EXISTS ativo_safe_trace        numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS supplier_codigo_transacao varchar(60);
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS supplier_pay_data_cancelada timestamp(0);

-- Trip monitoring: whether the romaneio's carrier is monitored, and the protocol of the trip sent.
ALTER TABLE tulva_ven.transportadora
  ADD COLUMN IF NOT EXISTS utiliza_sistema_monitoramento numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS protocolo_envio_moni varchar(30);

-- Stand-in of the supplier-pay package: each routine records its call and raises the message of a
-- FALHA row for its routine and note (a test's way of making it fail). What the service does
-- belongs to it.
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_supplier_pay;
CREATE TABLE tulva_ven_pkg_supplier_pay.chamada (
  ordem          bigserial PRIMARY KEY,
  rotina         varchar(40),
  id_nota_fiscal numeric
);
CREATE TABLE tulva_ven_pkg_supplier_pay.falha (
  rotina         varchar(40),
  id_nota_fiscal numeric,
  mensagem       varchar(256)
);
CREATE FUNCTION tulva_ven_pkg_supplier_pay.registra(p_rotina varchar, p_id_nota_fiscal numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_mensagem varchar;
BEGIN
  INSERT INTO tulva_ven_pkg_supplier_pay.chamada (rotina, id_nota_fiscal) VALUES (p_rotina, p_id_nota_fiscal);
  SELECT mensagem INTO v_mensagem FROM tulva_ven_pkg_supplier_pay.falha
   WHERE rotina = p_rotina AND id_nota_fiscal = p_id_nota_fiscal LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION '%', v_mensagem;
  END IF;
END $$;
CREATE PROCEDURE tulva_ven_pkg_supplier_pay.revalidarpreautorizacao(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$ BEGIN PERFORM tulva_ven_pkg_supplier_pay.registra('revalidarpreautorizacao', p_id_nota_fiscal); END $$;
CREATE PROCEDURE tulva_ven_pkg_supplier_pay.enviarfaturamento(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$ BEGIN PERFORM tulva_ven_pkg_supplier_pay.registra('enviarfaturamento', p_id_nota_fiscal); END $$;
CREATE PROCEDURE tulva_ven_pkg_supplier_pay.solicitarboletos(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$ BEGIN PERFORM tulva_ven_pkg_supplier_pay.registra('solicitarboletos', p_id_nota_fiscal); END $$;
CREATE PROCEDURE tulva_ven_pkg_supplier_pay.cancelarfaturamento(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM tulva_ven_pkg_supplier_pay.registra('cancelarfaturamento', p_id_nota_fiscal);
  UPDATE tulva_nfe.nota_fiscal SET supplier_pay_data_cancelada = localtimestamp(0) WHERE id_nota_fiscal = p_id_nota_fiscal;
END $$;
