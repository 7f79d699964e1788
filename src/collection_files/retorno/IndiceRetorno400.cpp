// The importer index of the CNAB 400 importers: every export with the institution its messages
// name and the bank codes it hands to the lookups, transcribed line by line (the phrases exactly,
// trailing blanks and missing full stops included).
#include "collection_files/retorno/RetornoCnab400.h"

#include <algorithm>

namespace tulva::cob::retorno {

// Builds the table that gives each export name its messages and bank codes, and finds a row in it
// by that name; LinhaDoIndice searches the same table that IndiceImportadores hands out whole. A
// row is filled by position, so the four codes are told apart by their order alone: name check,
// title lookup, account lookup, bank movement. They need not agree: the banestes row checks the
// name with 21, looks up titles and accounts with 604, and returns to 21 for the movement. Bank
// codes repeat between rows (237 serves bradesco, athena and sulinvest, among others), so only the
// export name identifies a row.
const std::vector<LinhaIndice>& IndiceImportadores()
{
    // export, file-name phrase, name check, title lookup, account lookup, bank movement, layout
    // phrase, reads "CNAB 444"
    static const std::vector<LinhaIndice> indice = {
    {"ex_importa_retorno_cobranca_voiter", "para o Banco Voiter", 653, 653, 653, 653, "para o Voiter.", false},
    {"ex_importa_retorno_cobranca_citibank", "para o Banco CitiBank", 745, kNenhum, 745, 745, "para o CitiBank.", false},
    {"ex_importa_retorno_cobranca_prosper", "para o Banco Prosper", 638, 638, 638, 638, "para o Prosper.", false},
    {"ex_importa_retorno_cobranca_pine", "para o Banco Pine S/A", 643, 643, 643, 643, "para o Pine S/A.", false},
    {"ex_importa_retorno_cobranca_brasil", "para o Banco do Brasil", 1, 1, 1, 1, "para o Banco do Brasil.", false},
    {"ex_importa_retorno_cobranca_unibanco", "para o Banco Unibanco", 409, 409, 409, 409, "para o Unibanco.", false},
    {"ex_importa_retorno_cobranca_rural", "para o Banco Rural", 453, 453, 453, 453, "para o Rural.", false},
    {"ex_importa_retorno_cobranca_safra", "para o Banco Safra", 422, 422, 422, 422, "para o Safra.", false},
    {"ex_importa_retorno_cobranca_abc_brasil", "para o Banco Abc Brasil", 246, 246, 246, 246, "para o Abc Brasil.", false},
    {"ex_importa_retorno_cobranca_banespa", "para o Banco Santander Banespa", 33, 33, 33, kNenhum, "para o Santander Banespa.", false},
    {"ex_importa_retorno_cobranca_banestes", "para o Banco Banestes", 21, 604, 604, 21, "para o Banco Banestes.", false},
    {"ex_importa_retorno_cobranca_paulista", "para o Banco Paulista", 611, 604, 604, 611, "para o Banco Paulista.", false},
    {"ex_importa_retorno_cobranca_daycoval", "para o Banco Daycoval", 707, 707, 707, 707, "para o Daycoval.", false},
    {"ex_importa_retorno_cobranca_daycoval_102018", "para o Banco Daycoval", 707, 707, 707, 707, "para o Daycoval.", false},
    {"ex_importa_retorno_cobranca_fibra", "para o Banco Fibra", 224, 224, 224, 224, "para o Fibra.", false},
    {"ex_importa_retorno_cobranca_fibrav3", "para o Banco Fibra", 224, 224, 224, 224, "para o Fibra.", false},
    {"ex_importa_retorno_cobranca_fibrav4", "para o Banco Fibra", 224, 224, 224, 224, "para o Fibra.", false},
    {"ex_importa_retorno_cobranca_cruzeirodosul", "para o Banco Cruzeiro do Sul", 229, 229, 229, 229, "para o Banco Cruzeiro do Sul.", false},
    {"ex_importa_retorno_cobranca_hsbc", "para o Banco HSBC", 399, 399, 399, 399, "para o HSBC.", false},
    {"ex_importa_retorno_cobranca_bradesco", "para o Banco Bradesco", 237, 237, 237, 237, "para o Bradesco.", true},
    {"ex_importa_retorno_cobranca_athena", "para o Banco Athena", 237, 237, 237, kNenhum, "para o Athena.", true},
    {"ex_importa_retorno_cobranca_sofisa", "para o Banco Sofisa", 637, 637, 637, 637, "para o Sofisa.", false},
    {"ex_importa_retorno_cobranca_votorantim", "para o Banco Votorantim", 655, 655, 655, 655, "para o Votorantim.", false},
    {"ex_importa_retorno_cobranca_itau_jan00", "para o Banco Itaú", 341, 341, 341, 341, "para o Itaú.", false},
    {"ex_importa_retorno_cobranca_ubspactual", "para o Banco Ubs Pactual", 208, 208, 208, kNenhum, "para o Ubs Pactual.", false},
    {"ex_importa_retorno_cobranca_industrial_brasil", "para o Banco Industrial do Brasil", 604, 604, 604, 604, "para o Banco Industrial do Brasil.", false},
    {"ex_importa_retorno_cobranca_santander", "para o Banco Santander", 33, 33, 33, 33, "para o Santander.", false},
    {"ex_importa_retorno_cobranca_bocombbm", "para o Banco Bocom BBM", 107, 33, 33, 107, "para o Bocom BBM.", true},
    {"ex_importa_retorno_cobranca_bic", "para o Banco BIC", 320, 320, 320, kNenhum, "para o Bic.", false},
    {"ex_importa_retorno_cobranca_banconordeste", "para o Banco Nordeste", 4, 4, 4, 4, "para o Banco Nordeste", false},
    {"ex_importa_retorno_cobranca_rendimento", "para o Banco Rendimento", 633, 633, 633, 633, "para o Rendimento.", false},
    {"ex_importa_retorno_cobranca_kobold", "para o Banco Itaú ", 341, 341, 341, kNenhum, "para o Kobold.", false},
    {"ex_importa_retorno_cobranca_sulinvest", "para o Banco Bradesco", 237, 237, 237, kNenhum, "para o Bradesco.", false},
    {"ex_importa_retorno_cobranca_fidcs_exodus", "para o Banco do Brasil", 1, 1, 1, kNenhum, "para a Factoring FIDCS EXODUS.", false},
    {"ex_importa_retorno_cobranca_vale_cred", "para o Factoring ValeCred", 237, 237, 237, kNenhum, "para a ValeCred.", false},
    {"ex_importa_retorno_cobranca_trend_bank", "para a Factoring TrendBank", 237, kNenhum, 0, kNenhum, "para a Factoring TrendBank.", false},
    {"ex_importa_retorno_cobranca_sifra_opiniao", "para o Banco Sifra/Opinião", 348, 348, 348, 348, "para o Bradesco.", false},
    {"ex_importa_retorno_cobranca_indusval", "para o Indusval", 653, 246, 653, 653, "para o Indusval.", false},
    {"ex_importa_retorno_cobranca_correspondente_autbank", "para este Banco", kBancoDoRetorno, kBancoDoRetorno, kBancoDoRetorno, kNenhum, "para este banco.", false},
    {"ex_importa_retorno_cobranca_sicredi", "para o Banco Sicredi", 748, 748, 748, 748, "para o Sicredi.", false},
    {"ex_importa_retorno_RedFactoring", "para o Banco Bradesco", 237, 237, 237, kNenhum, "para o Bradesco.", false},
    {"ex_importa_retorno_cobranca_factoring_na", "para o Banco Bradesco", 237, 237, 237, kNenhum, "para o Factoring NA.", false},
    {"ex_importa_retorno_cobranca_safrav1", "para o Banco Safra", 422, 422, 422, 422, "para o Safra.", false},
    {"ex_importa_retorno_cobranca_caixa", "para o Banco Caixa", 104, 104, 104, 104, "para o banco Caixa.", false},
    {"ex_importa_retorno_cobranca_caixav2", "para o Banco Caixa", 104, 104, 104, 104, "para o banco Caixa.", false},
    {"ex_importa_retorno_cobranca_sofisa_v2", "para o Banco Sofisa", 637, 637, 637, 637, "para o Sofisa.", false},
    {"ex_importa_retorno_cobranca_creditpartners", "para o Banco Bradesco", 237, 341, kNenhum, kNenhum, "para o Bradesco.", false},
    {"ex_importa_retorno_cobranca_qi_quata", "para o Banco QI SCD", 329, 237, 329, 329, "para o Bradesco.", true},
    {"ex_importa_retorno_cobranca_uy3", "para o Banco UY3", 457, 457, 457, 457, "para o UY3.", true},
    {"ex_importa_retorno_cobranca_finaxis", "para o Banco Finaxis", 94, 94, 94, 94, "para o Finaxis.", true},
    };
    // The table is a function-local static: it is built on the first call, once even if several
    // threads arrive together, and later calls return the same object. That is why a reference may
    // leave the function, and since the vector is const, no row is moved or replaced while callers
    // hold pointers into it.
    return indice;
}

// Looks up the row of one export and returns null when no row has that name, an empty name
// included, so a caller has to test the result before reading it. The pointer refers to the shared
// table: the caller does not own it and must not delete it.
const LinhaIndice* LinhaDoIndice(QStringView exportacao)
{
    // The reference matters: a plain auto would copy the vector into this function, and the
    // pointer returned below would dangle as soon as the function ended.
    const auto& indice = IndiceImportadores();
    // The search goes from the top and stops at the first match, so if a name were ever entered
    // twice, the lower row would never be found. Inside the lambda, l is the row under test and
    // hides the iterator of the same name that is being initialised.
    const auto l = std::find_if(indice.begin(), indice.end(), [&](const LinhaIndice& l) {
        // The whole name must match, case included: "ex_importa_retorno_RedFactoring" finds its
        // row, while "ex_importa_retorno_redfactoring" finds none. The row's text is decoded from
        // UTF-8 for each row visited, so a name near the end of the table costs more conversions
        // than one near the top.
        return QString::fromUtf8(l.exportacao) == exportacao;
    });
    // The end iterator must not be dereferenced, so the miss is tested first. On a hit, &*l turns
    // the iterator into a plain pointer to the row in the static table, which stays valid after
    // this function returns.
    return l == indice.end() ? nullptr : &*l;
}

} // namespace tulva::cob::retorno
