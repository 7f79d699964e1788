#pragma once

// The lookup lists the freight windows share (the bill editor and "Gerar Frete"): each a statement
// for the global lookup dialog, its first column the code taken.
namespace tulva::integrations::freight {

// The entities of the types the database user's entity setup holds (:USERNAME), by name.
extern const char* const kSqlPesquisaEntidades;
// The cargo natures not inactive.
extern const char* const kSqlPesquisaNaturezas;
// The freight prices of one company (:EMPRESA), their kind as a word.
extern const char* const kSqlPesquisaPrecos;

} // namespace tulva::integrations::freight
