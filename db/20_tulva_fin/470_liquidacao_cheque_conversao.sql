-- The cheque and conversion settlements of the settlement console, and the cancellation of a
-- cheque.

-- Columns of the destination titles a conversion writes.
ALTER TABLE tulva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empenho  numeric,
  ADD COLUMN IF NOT EXISTS juros           numeric(15,4),
  ADD COLUMN IF NOT EXISTS juros_banco     numeric(15,4),
  ADD COLUMN IF NOT EXISTS juros_cheque    numeric(15,4),
  ADD COLUMN IF NOT EXISTS juros_dinheiro  numeric(15,4),
  ADD COLUMN IF NOT EXISTS situacao        varchar(1);

-- The conversion items' key, as the conversion writes it.
CREATE UNIQUE INDEX IF NOT EXISTS item_conversao_receber_chave ON tulva_fin.item_conversao_receber (sequencial_item_conversao);

-- The cheque reader of a company's workstation (ESTACAO upper case).
CREATE TABLE IF NOT EXISTS tulva_pcp.parametro_balanca (
  codigo_empresa        numeric     NOT NULL,
  estacao               varchar(60) NOT NULL,
  tipo_leitor           varchar(1),
  porta_leitor          varchar(60),
  bits_segundos_leitor  numeric,
  bits_dados_leitor     numeric,
  bits_parada_leitor    numeric(3,1),
  paridade_leitor       varchar(20),
  controle_fluxo_leitor varchar(20),
  PRIMARY KEY (codigo_empresa, estacao)
);

CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_cheque_pre;

-- Removes a cheque and the receipts it paid (their links too). It decides nothing about the
-- titles: the caller runs the settlement rule over them in the same unit.
CREATE PROCEDURE tulva_fin_pkg_cheque_pre.excluir(p_cheque numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_recebimentos numeric[];
BEGIN
  SELECT array_agg(l.id_recebimento_titulo_cheque) INTO v_recebimentos
    FROM tulva_fin.link_recebimento_cheque l
   WHERE l.sequencial_cheque_pre = p_cheque;
  DELETE FROM tulva_fin.link_recebimento_cheque l
   WHERE l.sequencial_cheque_pre = p_cheque OR l.id_recebimento_titulo_cheque = ANY (v_recebimentos);
  DELETE FROM tulva_fin.recebimento_titulo_cheque r WHERE r.id_recebimento_titulo_cheque = ANY (v_recebimentos);
  DELETE FROM tulva_fin.cheque_pre c WHERE c.sequencial_cheque_pre = p_cheque;
END
$$;

-- A cheque's amount still open at a date: its value less the net receipts it paid until then
-- (a receipt paid by several cheques counts in each, in their value's proportion).
CREATE FUNCTION tulva_fin_pkg_cheque_pre.valor_aberto(p_cheque numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT c.valor - coalesce((
           SELECT sum(r.valor_liquido * c.valor / nullif((SELECT sum(c2.valor)
                                                            FROM tulva_fin.link_recebimento_cheque l2
                                                            JOIN tulva_fin.cheque_pre c2 ON c2.sequencial_cheque_pre = l2.sequencial_cheque_pre
                                                           WHERE l2.id_recebimento_titulo_cheque = r.id_recebimento_titulo_cheque), 0))
             FROM tulva_fin.link_recebimento_cheque l
             JOIN tulva_fin.recebimento_titulo_cheque r ON r.id_recebimento_titulo_cheque = l.id_recebimento_titulo_cheque
            WHERE l.sequencial_cheque_pre = c.sequencial_cheque_pre
              AND (p_data IS NULL OR r.data <= p_data)), 0)
    FROM tulva_fin.cheque_pre c
   WHERE c.sequencial_cheque_pre = p_cheque
$$;

-- The title species a company's pre-dated cheques take.
ALTER TABLE tulva_fin.parametros ADD COLUMN IF NOT EXISTS sequencial_especie_cheque numeric;

-- 1: the cheque entry takes its line from the workstation's cheque reader.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS utiliza_leitor_cheque numeric(1) DEFAULT 0;

-- A title's description as the settled lists show it: its customer's name.
CREATE FUNCTION tulva_fin.descricao_titulo_receber(p_titulo numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT c.razao_social
    FROM tulva_fin.titulo_receber t
    JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.sequencial_titulo_receber = p_titulo
$$;
