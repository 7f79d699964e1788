-- What a receivable title has received, the one definition: its receipts of every kind (by bank
-- movement 'T', direct or through its borderô 'F', by pre-dated cheque 'C') and the abatements
-- granted through the bank and linked to a receipt ('A', the amount its instruction's complement
-- holds, on its receipt's date). The open and updated values, the return run's reading of a title
-- and the settlement rule's reading (src/settlement/) all sum these rows, so they never disagree.
-- Each row carries the settlement type and user a write-off takes from it, and its key (ORDEM)
-- to order receipts of one day as they were made; an abatement comes after its receipt.
CREATE OR REPLACE VIEW tulva_fin.v_recebido_titulo_receber AS
  SELECT r.sequencial_titulo_receber, r.data, r.valor_bruto,
         CAST('T' AS varchar(1)) AS tipo, r.codigo_tipo_baixa, CAST(r.usuario AS varchar(128)) AS usuario,
         r.id_recebimento_titulo AS ordem
    FROM tulva_fin.recebimento_titulo r
  UNION ALL
  SELECT f.sequencial_titulo_receber, f.data, f.valor_bruto, 'F', f.codigo_tipo_baixa, f.usuario,
         f.sequencial_recebimento_fatura
    FROM tulva_fin.recebimento_fatura f
  UNION ALL
  SELECT c.sequencial_titulo_receber, c.data, c.valor_bruto, 'C', c.codigo_tipo_baixa, c.usuario,
         c.id_recebimento_titulo_cheque
    FROM tulva_fin.recebimento_titulo_cheque c
  UNION ALL
  SELECT i.sequencial_titulo_receber, CAST(coalesce(rt.data, rf.data, i.data) AS timestamp(0)),
         CAST(CASE WHEN i.complemento ~ '^\s*[0-9]+([.,][0-9]+)?\s*$'
                   THEN replace(trim(i.complemento), ',', '.')::numeric ELSE 0 END AS numeric(15,2)),
         'A', coalesce(rt.codigo_tipo_baixa, rf.codigo_tipo_baixa), coalesce(rt.usuario, rf.usuario),
         coalesce(rt.id_recebimento_titulo, rf.sequencial_recebimento_fatura)
    FROM tulva_fin.instrucao_titulo i
    JOIN LATERAL (SELECT ra.id_recebimento_titulo, ra.sequencial_recebimento_fatura
                    FROM tulva_fin.relac_abatimento_cobranca ra
                   WHERE ra.sequencial_instrucao_receber = i.sequencial_instrucao_receber
                   ORDER BY ra.id_relac_abatimento_cobranca LIMIT 1) ra ON true
    LEFT JOIN tulva_fin.recebimento_titulo rt ON rt.id_recebimento_titulo = ra.id_recebimento_titulo
    LEFT JOIN tulva_fin.recebimento_fatura rf ON rf.sequencial_recebimento_fatura = ra.sequencial_recebimento_fatura;
