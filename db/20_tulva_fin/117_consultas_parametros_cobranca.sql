-- What the detail window of a collection account looks up beyond the registries of
-- 112_cadastros_cobranca.sql (commitments, auto texts' names): the CEP's street, and the
-- variables offered for the boleto observation and the remittance file's name. Made only when
-- missing.
ALTER TABLE tulva_fin.cep
  ADD COLUMN IF NOT EXISTS logradouro varchar(100);

DO $$
BEGIN
  IF to_regclass('tulva_fin.v_variavel_observacao_boleto') IS NULL THEN
    CREATE VIEW tulva_fin.v_variavel_observacao_boleto (campo, significado) AS
      VALUES ('<numero nota>', 'Número da nota fiscal'),
             ('<numero pedido>', 'Número do pedido'),
             ('<valor abatimento>', 'Valor do abatimento'),
             ('<dias protesto>', 'Dias para protesto'),
             ('<percentual mora diaria>', 'Percentual de mora diária'),
             ('<valor mora diaria>', 'Valor da mora diária'),
             ('<percentual desconto>', 'Percentual de desconto'),
             ('<valor desconto>', 'Valor do desconto'),
             ('<data desconto>', 'Data limite do desconto'),
             ('<data protesto>', 'Data do protesto');
  END IF;
  IF to_regclass('tulva_fin.v_variaveis_arq_remessa') IS NULL THEN
    CREATE VIEW tulva_fin.v_variaveis_arq_remessa (campo, significado) AS
      VALUES ('<DD>', 'Dia da geração'),
             ('<MM>', 'Mês da geração'),
             ('<AA>', 'Ano da geração, dois dígitos'),
             ('<AAAA>', 'Ano da geração'),
             ('<NR>', 'Número da remessa');
  END IF;
END $$;
