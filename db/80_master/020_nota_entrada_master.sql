-- The master's entry notes, read through the MASTER link by a manual note's cancellation: a stock
-- transfer already entered at its destination company keeps the note from being cancelled.
CREATE FOREIGN TABLE master.nota_entrada (
  sequencial_nota_entrada numeric, nota_entrada numeric, codigo_fornecedor numeric, data_emissao timestamp(0),
  data_entrada timestamp(0)
) SERVER master OPTIONS (schema_name 'tulva_mat', table_name 'nota_entrada');
