#pragma once

// The codes of a payment modality row (TULVA_FIN.TITULO_PAGAR_MODALIDADE) as data, one table per
// paying bank and, for Bradesco (237), per payment layout. MODALIDADE_PAGAMENTO and the other
// code columns mean different things at different banks ("07" is TED CIP on the Bradesco PAGFOR
// page, cheque-salary on HSBC, GPS on Unibanco, DOC "D" on Itaú), so every reader here takes the
// bank, and for 237 the layout, together with the code: a reader that takes the code alone
// misreads the row.

#include <QString>

#include <optional>
#include <vector>

namespace tulva::payables::modality {

// The page of the modality window a paying bank has: chosen by CODIGO_BANCO_MODALIDADE and, for
// 237, by LEIAUTE_PAGFOR of the paying bank ("CNAB 240" the CNAB 240 page, anything else PAGFOR).
enum class Pagina {
    Nenhuma,        // a bank without a page: every page hidden
    Brasil,         // 1
    Santander,      // 33
    Banrisul,       // 41, its modalities from V_DESCRICAO_MODALIDADE_PAGTO
    BradescoPagfor, // 237, LEIAUTE_PAGFOR not "CNAB 240"
    Bradesco240,    // 237, LEIAUTE_PAGFOR "CNAB 240"
    Itau,           // 341
    Real,           // 356
    Hsbc,           // 399
    Unibanco,       // 409
    Safra,          // 422, view
    Sofisa,         // 637, view
    Citibank,       // 745
    Sicoob,         // 756, view
};

// The layout text that selects Bradesco's CNAB 240 page.
inline const char* const kLeiauteCnab240 = "CNAB 240";

Pagina PaginaDoBanco(int banco, const QString& leiautePagfor);
// The bank code of a page (237 for both Bradesco pages, 0 for none).
int BancoDaPagina(Pagina pagina);
// The page's caption ("Banco do Brasil", "Bradesco", ...).
QString LegendaPagina(Pagina pagina);
// The thirteen pages, in the order the window declares them.
const std::vector<Pagina>& PaginasComModalidade();
// The four pages whose modalities and some codes come from the bank's views.
bool ListaDaView(Pagina pagina);

// One code of a column and the text shown (a list item, a radio item's caption).
struct Codigo {
    QString codigo;
    QString texto;
};
using Codigos = std::vector<Codigo>;

// The modality list of a fixed-list page, in the order offered, each item's text exactly as stored
// in DESCRICAO_MODALIDADE (the Bradesco CNAB 240 texts with their tab character; HSBC's ninth item
// one blank with no code). Empty for the view-based pages and for a bank without a page.
const Codigos& Modalidades(int banco, const QString& leiautePagfor);
// The item of a code in the bank's list (nullopt: the bank's list has no such code).
std::optional<Codigo> Modalidade(int banco, const QString& leiautePagfor, const QString& codigo);
// The list position (0-based) of a code, or of a stored description (the text as stored, tab
// included); nullopt when absent.
std::optional<int> PosicaoModalidade(int banco, const QString& leiautePagfor, const QString& codigo);
std::optional<int> PosicaoDescricao(int banco, const QString& leiautePagfor, const QString& descricao);

// The sub-page of a bank page a code list belongs to: the same column carries other codes on the
// account-credit sub-page than on the títulos or tax sub-page of one bank.
enum class Secao {
    ContaCorrente, // CC "Crédito em Conta Corrente"
    Titulos,       // TIT
    Tributos,      // TRIB
    Ipva,          // IPVA
    ContasBarras,  // CTB, bills and taxes with barcode
    Pix,
    Cheque,        // Bradesco PAGFOR's "Cheque OP" sub-page
    DocTed,        // Bradesco PAGFOR's DOC and TED sub-page
    Dda,           // Bradesco PAGFOR's DDA sub-page
};

// The code columns other than MODALIDADE_PAGAMENTO.
enum class Coluna {
    FinalidadeDoc,             // FINALIDADE_DOC
    CodigoCompensacao,         // CODIGO_COMPENSACAO
    TipoConta,                 // TIPO_CONTA
    TipoContribuinte,          // TIPO_CONTRIBUINTE
    TipoDocumento,             // TIPO_DOCUMENTO
    IndicativoFormaPagamento,  // INDICATIVO_FORMA_PAGAMENTO
    TipoChave,                 // TIPO_CHAVE
    NumeroParcelaNotificacao,  // NUMERO_PARCELA_NOTIFICACAO on the IPVA sub-pages
};
QString NomeColuna(Coluna coluna);

// The codes a column takes on a bank's sub-page, in the order the page offers them; empty where the
// page has no such choice or takes the codes from the bank's view (V_FINALIDADE_DOC_PAGTO).
const Codigos& CodigosColuna(int banco, const QString& leiautePagfor, Secao secao, Coluna coluna);
// The text of one code of a column (nullopt: not a code of that column there).
std::optional<QString> TextoCodigo(int banco, const QString& leiautePagfor, Secao secao, Coluna coluna,
                                   const QString& codigo);

// TIPO_CONTRIBUINTE has two numberings: "1" CNPJ / "2" CPF on some pages, "2" CNPJ / "1" CPF on
// others. True when the stored code names a CNPJ on that bank's tax or IPVA sub-page.
std::optional<bool> ContribuinteCnpj(int banco, const QString& leiautePagfor, Secao secao, const QString& tipo);

} // namespace tulva::payables::modality
