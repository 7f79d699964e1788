-- PERMITE_EXCLUIR_INSTRUCOES 1: the user may delete a title's collection instructions.
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_instrucoes numeric(1) DEFAULT 0;
