// Every per-bank routine name tulvacob's configuration may bind.
#include "collection_files/base/ExportsCobranca.h"

#include <algorithm>

namespace tulva::cob {

namespace {

// In the order the library has always listed them.
constexpr std::string_view kRemessa[] = {
    "ex_gera_remessa_cobranca_sifra_opiniao", "ex_gera_remessa_cobranca_bradesco",
    "ex_gera_remessa_cobranca_sifra_bradesco", "ex_gera_remessa_cobranca_bradesco_factoring",
    "ex_gera_remessa_cobranca_bradesco_sacador", "ex_gera_remessa_cobranca_bradesco_sacador_registro7",
    "ex_gera_remessa_cobranca_qi_quata", "ex_gera_remessa_cobranca_uy3", "ex_gera_remessa_cobranca_finaxis",
    "ex_gera_remessa_cobranca_athena", "ex_gera_remessa_cobranca_intercap", "ex_gera_remessa_cobranca_zfac",
    "ex_gera_remessa_cobranca_brasil", "ex_gera_remessa_cobranca_fidcs_exodus",
    "ex_gera_remessa_cobranca_industrial_brasil", "ex_gera_remessa_cobranca_industrial_brasilv2",
    "ex_gera_remessa_cobranca_industrial_brasilv3", "ex_gera_remessa_cobranca_banestes",
    "ex_gera_remessa_cobranca_paulista", "ex_gera_remessa_cobranca_hsbc", "ex_gera_remessa_cobranca_real",
    "ex_gera_remessa_cobranca_banespa", "ex_gera_remessa_cobranca_itau", "ex_gera_remessa_cobranca_abc_brasil",
    "ex_gera_remessa_cobranca_abc_brasilv2", "ex_gera_remessa_cobranca_citibank",
    "ex_gera_remessa_cobranca_prosper", "ex_gera_remessa_cobranca_votorantim",
    "ex_gera_remessa_cobranca_unibanco", "ex_gera_remessa_cobranca_safra", "ex_gera_remessa_cobranca_rural",
    "ex_gera_remessa_cobranca_daycoval", "ex_gera_remessa_cobranca_fibra", "ex_gera_remessa_cobranca_sofisa",
    "ex_gera_remessa_cobranca_sofisav2", "ex_gera_remessa_cobranca_cruzeirodosul",
    "ex_gera_remessa_cobranca_pine", "ex_gera_remessa_cobranca_itau_jan00",
    "ex_gera_remessa_cobranca_ubspactual", "ex_gera_remessa_cobranca_santander",
    "ex_gera_remessa_cobranca_bocombbm", "ex_gera_remessa_cobranca_santanderV2_0",
    "ex_gera_remessa_cobranca_bic", "ex_gera_remessa_cobranca_kobold", "ex_gera_remessa_cobranca_sulinvest",
    "ex_gera_remessa_cobranca_banconordeste", "ex_gera_remessa_cobranca_rendimento",
    "ex_gera_remessa_cobranca_rendimento_v2", "ex_gera_remessa_cobranca_vale_cred",
    "ex_gera_remessa_cobranca_trend_bank", "ex_gera_remessa_cobranca_indusval",
    "ex_gera_remessa_cobranca_correspondente_autbank", "ex_gera_remessa_cobranca_sicredi",
    "ex_gera_remessa_cobranca_sicoob", "ex_gera_remessa_cobranca_factoring_na",
    "ex_gera_remessa_cobranca_safrav1", "ex_gera_remessa_cobranca_safrav2", "ex_gera_remessa_cobranca_safrav3",
    "ex_gera_remessa_cobranca_caixa", "ex_gera_remessa_cobranca_caixav2",
    "ex_gera_remessa_cobranca_daycovalv1", "ex_gera_remessa_cobranca_daycovalv2",
    "ex_gera_remessa_cobranca_sicrediv1", "ex_gera_remessa_cobranca_brasil_cbr641_7pos",
    "ex_gera_remessa_cobranca_cnab240", "ex_gera_remessa_cobranca_fibra_v3",
    "ex_gera_remessa_cobranca_daycoval_102018", "ex_gera_remessa_cobranca_creditpartners",
    "ex_gera_remessa_cobranca_sofisav2_sacador", "ex_gera_remessa_cobranca_sofisav3_sacador",
    "ex_gera_remessa_cobranca_fibra_v4", "ex_gera_remessa_cobranca_fibra_v5",
    "ex_gera_remessa_cobranca_voiter",
};

// An importer's name can't be derived from its writer's by swapping the prefix. The version
// suffixes differ, as in "fibra_v3" against "fibrav3" and "sofisav2" against "sofisa_v2", and some
// writers, such as "bradesco_factoring", have no importer under the matching name. The two lists
// also run in different orders, so a position in one says nothing about the other.
constexpr std::string_view kRetorno[] = {
    "ex_importa_retorno_cobranca_qi_quata", "ex_importa_retorno_cobranca_uy3",
    "ex_importa_retorno_cobranca_finaxis", "ex_importa_retorno_cobranca_citibank",
    "ex_importa_retorno_cobranca_sifra_opiniao", "ex_importa_retorno_cobranca_prosper",
    "ex_importa_retorno_cobranca_votorantim", "ex_importa_retorno_cobranca_brasil",
    "ex_importa_retorno_cobranca_fidcs_exodus", "ex_importa_retorno_cobranca_industrial_brasil",
    "ex_importa_retorno_cobranca_unibanco", "ex_importa_retorno_cobranca_safra",
    "ex_importa_retorno_cobranca_safrav1", "ex_importa_retorno_cobranca_rural",
    "ex_importa_retorno_cobranca_abc_brasil", "ex_importa_retorno_cobranca_daycoval",
    "ex_importa_retorno_cobranca_fibra", "ex_importa_retorno_cobranca_fibrav3",
    "ex_importa_retorno_cobranca_fibrav4", "ex_importa_retorno_cobranca_banespa",
    "ex_importa_retorno_cobranca_cruzeirodosul", "ex_importa_retorno_cobranca_hsbc",
    "ex_importa_retorno_cobranca_bradesco", "ex_importa_retorno_cobranca_athena",
    "ex_importa_retorno_cobranca_sofisa", "ex_importa_retorno_cobranca_pine",
    "ex_importa_retorno_cobranca_itau_jan00", "ex_importa_retorno_cobranca_ubspactual",
    "ex_importa_retorno_cobranca_santander", "ex_importa_retorno_cobranca_bocombbm",
    "ex_importa_retorno_cobranca_bic", "ex_importa_retorno_cobranca_banconordeste",
    "ex_importa_retorno_cobranca_rendimento", "ex_importa_retorno_cobranca_kobold",
    "ex_importa_retorno_cobranca_sulinvest", "ex_importa_retorno_cobranca_vale_cred",
    "ex_importa_retorno_cobranca_trend_bank", "ex_importa_retorno_cobranca_indusval",
    "ex_importa_retorno_cobranca_correspondente_autbank", "ex_importa_retorno_cobranca_sicredi",
    "ex_importa_retorno_cobranca_sicoob", "ex_importa_retorno_cobranca_factoring_na",
    "ex_importa_retorno_cobranca_caixa", "ex_importa_retorno_cobranca_caixav2",
    "ex_importa_retorno_cobranca_cnab240", "ex_importa_retorno_cobranca_daycoval_102018",
    "ex_importa_retorno_cobranca_sofisa_v2", "ex_importa_retorno_cobranca_banestes",
    "ex_importa_retorno_cobranca_paulista", "ex_importa_retorno_cobranca_voiter",
    "ex_importa_retorno_cobranca_creditpartners",
    // The one importer outside the pattern.
    "ex_importa_retorno_RedFactoring",
};

} // namespace

// The span points at the constant array itself, whose entries are string literals, so callers may
// keep it for as long as the library is loaded. Its length comes from the array's initializer, and
// a name added there is seen here and by NomeRotinaCobrancaPrevisto without a count to update in
// the code.
std::span<const std::string_view> NomesRemessaCobranca() { return kRemessa; }
// Same lifetime as the writers' list. Code that walks it can't assume one common prefix up to the
// bank's name: "ex_importa_retorno_RedFactoring" has no "cobranca_" part, so cutting a fixed
// "ex_importa_retorno_cobranca_" off each entry would break on it.
std::span<const std::string_view> NomesRetornoCobranca() { return kRetorno; }

// The kind picks the list and the name must be in that one, so a real name asked for under the
// wrong kind is refused: "ex_importa_retorno_cobranca_safra" is true for RetornoCobranca and false
// for RemessaCobranca. The name is expected with its "ex_" prefix; the bare routine name is not
// found.
bool NomeRotinaCobrancaPrevisto(std::string_view nome, platform::ExportKind tipo)
{
    // Starts as an empty span, and stays so for an export kind other than the two tested below.
    // The search then has nothing to look at and the answer is false, without a separate branch.
    std::span<const std::string_view> nomes;
    if (tipo == platform::ExportKind::RemessaCobranca) nomes = kRemessa;
    else if (tipo == platform::ExportKind::RetornoCobranca) nomes = kRetorno;
    // The comparison is character by character and case-sensitive, as the stored names need:
    // "ex_gera_remessa_cobranca_santanderV2_0" matches only with its capital V. An empty name
    // matches no entry. The scan is linear, which is enough for lists this short and lets them
    // keep their order instead of being sorted.
    return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

} // namespace tulva::cob
