// The Bradesco PAGFOR and HSBC pages' own arrangements as tables.
#include "payables/modality/ArranjoPagforHsbc.h"

#include "payables/modality/BancosFornecedor.h"
#include "payables/modality/PaginasModalidade.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::modality {

const QString kValorPagfor = u"DBEdit1"_s;
const QString kValorHsbc = u"DBEdit3"_s;
const QString kTipoDocTed = u"AdrockRadioGroup2"_s;
const QString kHoraDocTed = u"AdrockDBDateTimeEdit4"_s;

// Joins prefix, column, "_", section and "Pagfor" into a component name: "rg", "TIPO_CONTA" and
// "DDA" give "rgTIPO_CONTA_DDAPagfor". The window finds components by these exact names, so a
// changed separator or order would match nothing.
QString NomePagfor(const char* coluna, const char* secao, const char* prefixo)
{
    return QString::fromLatin1(prefixo) + QString::fromLatin1(coluna) + u'_' + QString::fromLatin1(secao) + u"Pagfor"_s;
}

const QString kFinalidadeDocTed = NomePagfor("FINALIDADE_DOC", "DOC", "rg");
const QString kTipoContaDocTed = NomePagfor("TIPO_CONTA", "DOC", "rg");
const QString kTipoContaHsbc = u"rgTIPO_CONTA_CCHSBC"_s;
const QString kFinalidadeTituloDocTed = NomePagfor("FINALIDADE_DOC", "TituloDOC", "rg");
const QString kTipoContaDda = NomePagfor("TIPO_CONTA", "DDA", "rg");
const QString kTipoDocumentoDda = NomePagfor("TIPO_DOCUMENTO", "DDA", "rg");

// Returns the value to write when the column is empty; nullopt means leave the row as it is, so a
// choice already made is not overwritten. The other exit functions below use the same convention.
std::optional<QString> TipoDocumentoAoSairDoTipoContaDda(const QVariant& tipoDocumento)
{
    if (!Vazio(tipoDocumento)) return std::nullopt;
    return u"01"_s;
}

std::optional<QString> FinalidadeAoSairDoTipoDocTed(const QVariant& finalidadeDoc)
{
    if (!Vazio(finalidadeDoc)) return std::nullopt;
    return u"1"_s;
}

std::optional<QString> TipoContaAoSairDaFinalidade(const QVariant& tipoConta)
{
    const QString t = tipoConta.toString().trimmed();
    // "1" and "2" are replaced just as an empty value is. The comparison is on text, so "02"
    // counts as filled in and stays.
    if (!Vazio(tipoConta) && t != u"1" && t != u"2") return std::nullopt;
    return u"01"_s;
}

std::optional<QString> FinalidadeAoSairDoTipoContaHsbc(const QVariant& finalidadeDoc)
{
    if (!Vazio(finalidadeDoc)) return std::nullopt;
    return u"20"_s;
}

// A null or blank column counts as visible; the test ignores surrounding spaces but not case.
bool FinalidadeDocVisivel(const QVariant& campoLivre) { return campoLivre.toString().trimmed() != u"D"; }

namespace {

using enum Elemento;

// Working copy of the row together with the result being built. Writing through escreve updates
// both, so a later read of linha in the same run sees the new value, while escritas keeps the
// order of the writes.
struct Estado {
    QVariantMap linha;
    ArranjoProprio a;
    void escreve(const QString& c, const QVariant& v)
    {
        linha.insert(c, v);
        a.escritas.push_back({c, v});
    }
};

// Shows one sub-page alone among the given ones, with its caption (nullptr: kept).
void SoMostra(ArranjoProprio& a, Pagina p, Elemento sub, const std::vector<Elemento>& entre, const char* legenda)
{
    // The sub-page to show must be in the list given: one left out gets no visibility entry, yet
    // would still be named as the active one.
    for (Elemento e : entre) a.abas.push_back({NomeElemento(p, e), e == sub});
    a.subPaginaAtiva = NomeElemento(p, sub);
    if (legenda) a.legenda = QString::fromUtf8(legenda);
}

} // namespace

// Arranges the page from the table row of the code, then adds what is particular to that code. An
// unlisted code returns the default result, with listado not set here. With naMostra the row is
// being shown, not changed to this modality, and some defaults are held back.
ArranjoProprio ArranjaPagfor(const QString& codigo, const QVariantMap& linha, bool novaLinha, bool naMostra)
{
    using enum Elemento;
    constexpr Pagina p = Pagina::BradescoPagfor;
    struct Linha {
        const char* codigo;
        Elemento sub;
        const char* legenda;
        // nullopt leaves the value edit as it was, which differs from false, which makes it
        // read-only.
        std::optional<bool> valorEditavel;
    };
    static const Linha tabela[] = {
        {"01", PagforCC, "Crédito em Conta Corrente", true},
        {"02", PagforCheque, nullptr, false},
        {"03", PagforDOC, "DOC - Documento de Ordem de Crédito", true},
        {"05", PagforCC, "Crédito em Conta Corrente Real Time", true},
        {"07", PagforDOC, "TED CIP", false},
        {"08", PagforDOC, "TED STR", true},
        {"31", PagforTIT, nullptr, false},
        {"30", PagforDDA, "Rastreamento de Titulos (DDA)", std::nullopt},
    };
    Estado e{linha, {}};
    const QString c = codigo.trimmed();
    const Linha* l = nullptr;
    // The loop has no break, so the codes must stay unique: a repeated one would take its last
    // row.
    for (const Linha& t : tabela)
        if (c == QLatin1StringView(t.codigo)) l = &t;
    // At show the DDA page is the bank x modality arrangement's alone.
    if (!l || (naMostra && c == u"30")) return e.a;
    ArranjoProprio& a = e.a;
    a.listado = true;
    a.subPaginasVisiveis = true;
    std::vector<Elemento> subs = {PagforCC, PagforDOC, PagforTIT, PagforCheque};
    // At show the DDA sub-page is left out of the list, so its visibility is not touched here;
    // code "30" has already returned by then.
    if (!naMostra) subs.push_back(PagforDDA);
    SoMostra(a, p, l->sub, subs, l->legenda);
    if (l->valorEditavel) a.editaveis.push_back({kValorPagfor, *l->valorEditavel});
    const QString tipoDocumento = NomePagfor("TIPO_DOCUMENTO", "CC", "rg"), horaCC = NomePagfor("HORA_CONSULTA_SALDO", "CC");
    if (c == u"01") {
        // Written whether or not the row is new, unlike the document type below, which would
        // replace a stored choice on an existing row.
        e.escreve(u"INSTRUCAO"_s, QString(u""_s));
        a.visiveis.push_back({tipoDocumento, true});
        a.visiveis.push_back({horaCC, false});
        if (novaLinha) e.escreve(u"TIPO_DOCUMENTO"_s, u"05"_s);
    } else if (c == u"05") {
        a.visiveis.push_back({tipoDocumento, false});
        a.visiveis.push_back({horaCC, true});
    } else if (c == u"03" || c == u"07" || c == u"08") {
        a.habilitados.push_back({kTipoDocTed, true});
        a.habilitados.push_back({NomePagfor("FINALIDADE_DOC", "DOC", "rg"), true});
        a.habilitados.push_back({kFinalidadeTituloDocTed, true});
        // The time edit shows for "07" and "08" and hides for "03", since the three codes share
        // this sub-page.
        a.visiveis.push_back({kHoraDocTed, c != u"03"});
        // The show leaves this default to the bank x modality arrangement.
        if (c == u"07" && novaLinha && !naMostra) e.escreve(u"CAMPO_LIVRE"_s, u"C"_s);
        a.tipoDocTed = true;
    } else if (c == u"31") {
        const QVariant banco = e.linha.value(u"CODIGO_BANCO_FORNECEDOR"_s);
        // Text that is not a number converts to 0, so the exit is queued just for a positive bank
        // code. SaidaBoletoDe must have an entry for this page, as its result is dereferenced
        // directly.
        if (!Vazio(banco) && banco.toDouble() > 0) a.saidas.push_back(QString::fromLatin1(SaidaBoletoDe(p)->edit));
    } else if (c == u"30") {
        const QVariant banco = e.linha.value(u"CODIGO_BANCO_FORNECEDOR"_s);
        // An empty bank or 237 hides the panel; 341, for example, shows it.
        a.visiveis.push_back({NomeElemento(p, PainelBoletoDda), !Vazio(banco) && banco.toDouble() != 237});
    }
    return a;
}

// Same scheme as ArranjaPagfor, but the column writes all come after the returns for naMostra, so
// showing a row changes no column. Apart from the account type of "01", they don't depend on
// novaLinha.
ArranjoProprio ArranjaHsbc(const QString& codigo, const QVariantMap& linha, bool novaLinha, bool naMostra)
{
    using enum Elemento;
    constexpr Pagina p = Pagina::Hsbc;
    enum Look : char { Ed = 'E', Le = 'L' };
    struct Linha {
        const char* codigo;
        Elemento sub;
        const char* legenda;
        bool paginasVisiveis;
        bool servicoEditavel;
        bool bancoPadrao;
        const char* look; // agency, agency digit, account, account digit: 'E' editable, 'L' read-only
        std::optional<bool> valorEditavel;
        bool inss;        // the payment-code controls shown (the code kept)
        const char* tipoConta;
        // Limits the account type write to new rows: "01" puts "1" in a new row and leaves an
        // existing one alone, while "05" writes "2" in both.
        bool tipoContaSoNova;
        const char* finalidade;
    };
    static const Linha tabela[] = {
        {"01", SubCC, "Crédito em Conta Corrente", true, true, true, "EEEE", true, false, "1", true, nullptr},
        {"02", SubCC, "Crédito Administrativo", true, true, true, "EELL", std::nullopt, false, nullptr, false, nullptr},
        {"03", SubCC, "DOC - Documento de Ordem de Crédito", false, true, false, "EEEE", true, false, nullptr, false, nullptr},
        {"05", SubCC, "Crédito em Conta Poupança", false, true, true, "LLEE", true, false, "2", false, nullptr},
        {"07", SubCC, "Emissão de Cheque Salário", false, true, true, "LLLL", std::nullopt, false, nullptr, false, nullptr},
        {"34", SubCC, "Arrecadação de Tributos Federeais", false, false, true, "LLLL", std::nullopt, true, nullptr, false, "95"},
        {"30", SubTIT, "Liquidação de Títulos em Carteira de Cobrança no HSBC", true, true, false, nullptr, std::nullopt, false,
         "1", false, "1"},
        {"31", SubTIT, "Liquidação de Títulos em Carteira de Cobrança em outros Bancos", true, true, false, nullptr, std::nullopt,
         false, "1", false, "1"},
    };
    Estado e{linha, {}};
    const QString c = codigo.trimmed();
    const Linha* l = nullptr;
    for (const Linha& t : tabela)
        if (c == QLatin1StringView(t.codigo)) l = &t;
    if (!l) return e.a;
    ArranjoProprio& a = e.a;
    a.listado = true;
    a.subPaginasVisiveis = l->paginasVisiveis;
    SoMostra(a, p, l->sub, {SubCC, SubTIT}, l->legenda);
    const bool titulos = l->sub == SubTIT;
    // Read before any write, so the tests below see the bank the row came with.
    QVariant banco = e.linha.value(u"CODIGO_BANCO_FORNECEDOR"_s);
    if (titulos) {
        if (naMostra) {
            // Replaces the caption SoMostra has just set from the table; the show uses a shorter
            // wording.
            if (c == u"31") a.legenda = u"Liquidação de Títulos em Carteira em outros Bancos"_s;
            if (!Vazio(banco) && banco.toDouble() > 0) a.saidas.push_back(QString::fromLatin1(SaidaBoletoDe(p)->edit));
            return a;
        }
        e.escreve(u"TIPO_CONTA"_s, QString::fromLatin1(l->tipoConta));
        e.escreve(u"FINALIDADE_DOC"_s, QString::fromLatin1(l->finalidade));
        if (c == u"30") {
            // The default is written before the exit is queued. If the row then changes to "31",
            // the branch below clears that 399 again; a different bank is kept.
            if (Vazio(banco)) e.escreve(u"CODIGO_BANCO_FORNECEDOR"_s, 399);
            a.saidas.push_back(QString::fromLatin1(SaidaBoletoDe(p)->edit));
        } else if (!Vazio(banco) && banco.toDouble() == 399) {
            e.escreve(u"CODIGO_BANCO_FORNECEDOR"_s, QVariant());
        }
        return a;
    }
    // The account sub-page's rows.
    a.habilitados.push_back({NomeElemento(p, GrupoTipoServicoCC), l->servicoEditavel});
    // This order must match the letters of look: "LLEE" for "05" locks the agency and its digit
    // and opens the account and its digit. Title rows have no look string and must have returned
    // earlier.
    const Elemento campos[] = {EditAgencia, EditDigitoAgencia, EditConta, EditDigitoConta};
    for (int i = 0; i < 4; ++i) a.editaveis.push_back({NomeElemento(p, campos[i]), l->look[i] == Ed});
    std::optional<bool> valor = l->valorEditavel;
    // "02" has no setting in the table, so a change of modality leaves the value edit alone, while
    // a show makes it editable.
    if (naMostra && c == u"02") valor = true;
    if (valor) a.editaveis.push_back({kValorHsbc, *valor});
    a.visiveis.push_back({u"pnlCodigoPagamentoInss"_s + u"HSBC"_s, l->inss});
    if (naMostra) return a;
    // "34" is the row with inss set, so it keeps both columns; the other account codes clear them,
    // so no payment code stays behind its hidden panel.
    if (!l->inss) {
        e.escreve(u"CODIGO_PARAMETRO_PAG_INSS"_s, QVariant());
        e.escreve(u"ID_PARAMETRO_PAGAMENTO_INSS"_s, QVariant());
    }
    if (l->finalidade) e.escreve(u"FINALIDADE_DOC"_s, QString::fromLatin1(l->finalidade));
    if (l->tipoConta && (!l->tipoContaSoNova || novaLinha)) e.escreve(u"TIPO_CONTA"_s, QString::fromLatin1(l->tipoConta));
    if (l->bancoPadrao) {
        if (Vazio(banco)) e.escreve(u"CODIGO_BANCO_FORNECEDOR"_s, 399);
        // Queued even when the bank was already filled in; "03" has bancoPadrao false and gets
        // neither the default nor the exit.
        a.saidas.push_back(QString::fromLatin1(PesquisaBancoDe(p, SubCC)->edit));
    }
    return a;
}

} // namespace tulva::payables::modality
