-- An outgoing note's own collection species, read when its order names none.
ALTER TABLE tulva_mat.nota_saida ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric;
