// The view-based banks' pages: the arrangement and new-row adjustment tables and their two routines.
#include "payables/modality/ArranjoBancosVista.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::modality {

// Works out, as plain data, how a bank's payment page should look and which columns of the row
// should change. Both routines take the row's modality, match it against per-bank code lists and
// record the outcome in an ArranjoVista for the caller to apply; they touch no widget.
// ArranjaBancoVista chooses the inner page and its captions, locks and values, while
// AjustaCamposBancoVista works on new rows only, emptying the columns of the other payment kinds
// and filling in defaults. Writes are recorded in order and may name a column twice, so they must
// be applied in that order.
const QStringList kGrupoConta = {u"CODIGO_COMPENSACAO"_s, u"COMP_TIPO_SERVICO"_s, u"FINALIDADE_TED"_s,
                                 u"INDICATIVO_FORMA_PAGAMENTO"_s};
const QStringList kGrupoBoleto = {u"CODIGO_BARRA_BOLETO"_s,    u"LINHA_DIGITAVEL_BLOCO1"_s, u"LINHA_DIGITAVEL_BLOCO2"_s,
                                  u"LINHA_DIGITAVEL_BLOCO3"_s, u"LINHA_DIGITAVEL_BLOCO4"_s, u"DATA_VENCIMENTO_BOLETO"_s,
                                  u"DATA_PAGAMENTO_BOLETO"_s};
// Includes TIPO_CONTRIBUINTE, which the adjustment sets to 2 at its start: the account and bill
// branches clear it again with this group, and the tax branch keeps it.
const QStringList kGrupoTributo = {
    u"ID_FGTS"_s,          u"NUMERO_LACRE_CONECT_SOCIAL"_s, u"DIGITO_LACRE_CONECT_SOCIAL"_s, u"CODIGO_RECEITA_TRIBUTO"_s,
    u"NUMERO_REFERENCIA_TRIBUTO"_s, u"TIPO_CONTRIBUINTE"_s, u"ID_CONTRIBUINTE"_s, u"NOME_CONTRIBUINTE"_s,
    u"EXERCICIO"_s,        u"VALOR_OUTRAS_ENTIDADES"_s,     u"CODIGO_PARAMETRO_PAG_INSS"_s, u"DESCRICAO_PARAMETRO_PAG_INSS"_s,
    u"ID_PARAMETRO_PAGAMENTO_INSS"_s};
// A subset of the tax columns, cleared on its own for tax modalities other than "16".
const QStringList kGrupoReferencia = {u"NUMERO_REFERENCIA_TRIBUTO"_s, u"CODIGO_PARAMETRO_PAG_INSS"_s,
                                      u"ID_PARAMETRO_PAGAMENTO_INSS"_s, u"DESCRICAO_PARAMETRO_PAG_INSS"_s};
// The supplier's account together with the PIX key, so clearing the group drops both.
const QStringList kGrupoContaPix = {u"CODIGO_BANCO_FORNECEDOR"_s,  u"BANCO_CREDITO"_s,
                                    u"CODIGO_AGENCIA_FORNECEDOR"_s, u"DIGITO_AGENCIA_FORNECEDOR"_s,
                                    u"CONTA_CORRENTE_FORNECEDOR"_s, u"DIGITO_CONTA_FORNECEDOR"_s,
                                    u"TIPO_CHAVE"_s,               u"CHAVE_PIX"_s};

// Each query returns its code column first, the one named again after the text, and takes the bank
// as :codigo_banco.
const std::vector<ConsultaModalidade> kConsultasModalidade = {
    {"SELECT MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE AS DESCRICAO, CODIGO_BANCO, TIPO, EVIAR_OBSERVACAO "
     "FROM TULVA_FIN.V_DESCRICAO_MODALIDADE_PAGTO WHERE CODIGO_BANCO = :codigo_banco ORDER BY DESCRICAO_MODALIDADE",
     "MODALIDADE_PAGAMENTO", {Elemento::ListaModalidade}},
    {"SELECT FINALIDADE_DOC, DESCRICAO FROM TULVA_FIN.V_FINALIDADE_DOC_PAGTO WHERE CODIGO_BANCO = :codigo_banco ORDER BY FINALIDADE_DOC",
     "FINALIDADE_DOC", {Elemento::GrupoTipoServicoCC, Elemento::GrupoTipoServicoTIT, Elemento::GrupoTipoServicoPix}, "rgFINALIDADE_DOC"},
    {"SELECT COMP_TIPO_SERVICO, DESCRICAO FROM TULVA_FIN.V_COMP_TIPO_SERVICO_PAGTO WHERE CODIGO_BANCO = :codigo_banco "
     "ORDER BY COMP_TIPO_SERVICO",
     "COMP_TIPO_SERVICO", {}, "cbCOMP_TIPO_SERVICO"},
    {"SELECT FINALIDADE_TED, DESCRICAO FROM TULVA_FIN.V_FINALIDADE_TED_PAGTO WHERE CODIGO_BANCO = :codigo_banco ORDER BY FINALIDADE_TED",
     "FINALIDADE_TED", {}, "cbFINALIDADE_TED"},
};

// Tries the exact text first and the numeric value second: "1" finds "01" in a list without "1",
// but in "01", "1" it finds index 1. The first match wins, and an empty or unknown code gives -1.
int IndiceCodigoLista(const QStringList& codigos, const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return -1;
    if (const qsizetype i = codigos.indexOf(c); i >= 0) return int(i);
    const auto numero = [](const QString& t) -> std::optional<qulonglong> {
        bool ok = !t.isEmpty();
        // Only ASCII digits count as a number, so signs, decimals and letters never reach the
        // numeric comparison.
        for (QChar ch : t) ok = ok && ch.isDigit() && ch.unicode() < 128;
        if (!ok) return std::nullopt;
        return t.toULongLong(&ok);
    };
    const std::optional<qulonglong> n = numero(c);
    if (!n) return -1;
    // n holds a value here, so list entries that are not numbers compare unequal and are passed
    // over.
    for (qsizetype i = 0; i < codigos.size(); ++i)
        if (numero(codigos.at(i).trimmed()) == n) return int(i);
    return -1;
}

namespace {

using enum Elemento;

// The row's code looked for inside a list's text ("01, 03, 05"); an empty code is in no list.
bool Contem(const char* lista, const QString& codigo)
{
    // A case-sensitive substring search, so codigo must be a whole code: "03" is found in "01,
    // 03", and so would a lone "3" be.
    return !codigo.isEmpty() && QString::fromLatin1(lista).contains(codigo);
}

// Blank text counts as empty but 0 does not, so a column where 0 also means nothing needs its own
// test.
bool Vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

const std::vector<TabelaArranjoVista>& Tabelas()
{
    using R = RegraVista;
    // Built once and never changed, so the pointers TabelaArranjoDe and RegraDe return stay valid.
    // The same code can mean different things per bank: "45" opens the account page at Banrisul
    // and the PIX page at Sofisa.
    static const std::vector<TabelaArranjoVista> t = {
        {Pagina::Banrisul,
         {{"01, 03, 05, 10, 41, 43, 45", false, R::Conta, SubCC},
          {"20, 30, 31", false, R::Boleto, SubTIT},
          {"11", true, R::ContasTributos, SubCTB},
          {"16, 17, 18", false, R::Tributo, SubTRIB}},
         {{"03", "700"}, {"05", "700"}, {"41", "018"}, {"43", "018"}, {"45", "009"}},
         true,
         false},
        {Pagina::Safra, {{"CC, DOC, TED, CHQ", false, R::Conta, SubCC}, {"CAB, COB", false, R::Boleto, SubTIT}}, {}, false, false},
        {Pagina::Sofisa,
         {{"01, 03, 04, 05, 41, 43, 44, 50, 70", false, R::Conta, SubCC},
          {"30, 31", false, R::Boleto, SubTIT},
          {"11", true, R::ContasTributos, SubCTB},
          {"16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", false, R::Tributo, SubTRIB},
          {"45, 47", false, R::Pix, SubPIX}},
         {{"03", "700"}, {"41", "018"}, {"43", "018"}, {"44", "018"}},
         false,
         true},
        {Pagina::Sicoob,
         {{"01, 03, 05, 41, 43", false, R::Conta, SubCC},
          {"30, 31", false, R::Boleto, SubTIT},
          {"11", true, R::ContasTributos, SubCTB},
          {"16, 17, 18", false, R::Tributo, SubTRIB}},
         {{"03", "700"}, {"41", "018"}, {"43", "018"}},
         false,
         true},
    };
    return t;
}

// The first matching rule wins. An empty modality matches none, since Contem rejects it and the
// exact rules hold a code.
const RegraArranjoVista* RegraDe(const TabelaArranjoVista& t, const QString& mod)
{
    for (const RegraArranjoVista& r : t.regras)
        if (r.exato ? mod == QLatin1String(r.modalidades) : Contem(r.modalidades, mod)) return &r;
    return nullptr;
}

// Records one run's changes in order.
struct Registro {
    Pagina p;
    ArranjoVista a;
    // Each change carries one property and leaves the others unset, so applying it does not
    // disturb the element's remaining state.
    void mostra(Elemento e, bool v) { a.mudancas.push_back({NomeElemento(p, e), v, std::nullopt, std::nullopt}); }
    void habilita(Elemento e, bool h) { a.mudancas.push_back({NomeElemento(p, e), std::nullopt, h, std::nullopt}); }
    void legenda(Elemento e, const QString& t) { a.mudancas.push_back({NomeElemento(p, e), std::nullopt, std::nullopt, t}); }
    void edita(Elemento e, bool v) { a.editaveis.push_back({NomeElemento(p, e), v}); }
    // A null value is the way to clear a column; limpa records one such write per column.
    void poe(const QString& c, const QVariant& v) { a.escritas.push_back({c, v}); }
    void limpa(const QStringList& cs)
    {
        for (const QString& c : cs) poe(c, QVariant());
    }
};

// A union over the banks: a page that lacks one of them gets an empty name from NomeElemento, and
// the arrangement skips it.
const std::vector<Elemento> kSubPaginas = {SubCC, SubTIT, SubTRIB, SubIPVA, SubCTB, SubPIX};

void ContaEditavel(Registro& r, bool editavel)
{
    // The edits are switched between editable and read-only, while the button can only be enabled
    // or disabled.
    for (Elemento e : {EditBancoFornecedor, EditAgencia, EditDigitoAgencia, EditConta, EditDigitoConta}) r.edita(e, editavel);
    r.habilita(BotaoBancoFornecedor, editavel);
}

// A null result means the modality leaves the clearing channel free.
const char* CodigoFixo(const TabelaArranjoVista& t, const QString& mod)
{
    for (const auto& [codigo, fixo] : t.compensacaoFixa)
        if (mod == QLatin1String(codigo)) return fixo;
    return nullptr;
}

} // namespace

// Null for a page outside the table, which is also how PaginaVista tells whether these routines
// apply.
const TabelaArranjoVista* TabelaArranjoDe(Pagina pagina)
{
    for (const TabelaArranjoVista& t : Tabelas())
        if (t.pagina == pagina) return &t;
    return nullptr;
}

bool PaginaVista(Pagina pagina) { return TabelaArranjoDe(pagina) != nullptr; }

std::vector<QString> EditsContaFornecedor(Pagina pagina)
{
    std::vector<QString> n;
    // The same five edits and button that ContaEditavel handles, so a control added to one list
    // belongs in the other too.
    for (Elemento e : {EditBancoFornecedor, EditAgencia, EditDigitoAgencia, EditConta, EditDigitoConta, BotaoBancoFornecedor})
        n.push_back(NomeElemento(pagina, e));
    return n;
}

bool ContaBanrisulEditavel(bool grupoHabilitado, const std::optional<QString>& tipoChave)
{
    // Locks the account in one case: the group is enabled and a key type other than "05" is
    // chosen. Type "01" locks it; "05", an empty type or no type leaves it editable.
    return !grupoHabilitado || !tipoChave || tipoChave->isEmpty() || *tipoChave == u"05"_s;
}

// Starts from a common state and lets the matched rule refine it. A page outside the table returns
// an empty arrangement; a modality without a rule hides the inner pages and shows the name panel.
ArranjoVista ArranjaBancoVista(Pagina pagina, const EntradaVista& e)
{
    Registro r{pagina, {}};
    const TabelaArranjoVista* t = TabelaArranjoDe(pagina);
    if (!t) return r.a;
    const QString mod = e.linha.value(u"MODALIDADE_PAGAMENTO"_s).toString().trimmed();

    // Common start: the inner pages hidden, the favoured party shown. The page control is shown
    // again at once by a rule, so it changes once: hiding it would move the focus out of the page.
    const RegraArranjoVista* regra = RegraDe(*t, mod);
    r.mostra(SubPaginas, regra != nullptr);
    // The rule's own page is left out of the hiding, so it is not hidden and shown again in one
    // run.
    for (Elemento s : kSubPaginas)
        if (!NomeElemento(pagina, s).isEmpty() && (!regra || s != regra->subPagina)) r.mostra(s, false);
    r.mostra(PainelNome, true);
    const bool banrisul = pagina == Pagina::Banrisul, safra = pagina == Pagina::Safra;
    // Recorded ahead of the rule so that a channel the rule writes later overrides this clearing.
    if ((banrisul || safra) && e.novaLinha) r.limpa({u"CODIGO_COMPENSACAO"_s, u"TIPO_CHAVE"_s});

    if (!regra) return r.a;
    r.a.listado = true;
    r.mostra(regra->subPagina, true);
    r.a.subPaginaAtiva = NomeElemento(pagina, regra->subPagina);

    switch (regra->regra) {
    case RegraVista::Conta: {
        if (safra) {
            const bool cheque = mod == u"CHQ"_s;
            r.mostra(PainelCompensacao, !cheque);
            if (!cheque) {
                r.legenda(SubCC, u"DOC / TED / Crédito em Conta"_s);
                // The channel follows from the modality: DOC gives "01", TED "02" and CC "03".
                // That is why the group is locked just below.
                if (e.edicao)
                    r.poe(u"CODIGO_COMPENSACAO"_s, mod == u"DOC"_s ? u"01"_s : mod == u"TED"_s ? u"02"_s : u"03"_s);
                r.habilita(GrupoCompensacao, false);
            } else {
                r.legenda(SubCC, u"Cheque Administrativo"_s);
            }
        }
        if (banrisul || safra) ContaEditavel(r, true);
        // An empty or zero bank code counts as no supplier bank.
        r.a.saidaBancoConta = e.linha.value(u"CODIGO_BANCO_FORNECEDOR"_s).toLongLong() > 0;
        if (safra) {
            if (e.edicao) {
                r.poe(u"TIPO_DOCUMENTO"_s, u"OUT"_s);
                r.poe(u"INDICATIVO_FORMA_PAGAMENTO"_s, u"01"_s);
            }
            // Safra has no fixed channels in the table and derives its channel above, so the
            // lookup below must not run for it.
            break;
        }
        // The clearing channel: fixed for its codes, free (Sofisa and SICOOB: cleared) otherwise.
        const char* fixo = CodigoFixo(*t, mod);
        if (banrisul) {
            // The PIX panel, its two groups and the key open only for "45" (set once: a panel
            // disabled on the way would take the focus from the key being typed).
            const bool pix = mod == u"45"_s;
            for (Elemento e : {PainelPix, GrupoTipoChave, GrupoTipoContaPix}) r.habilita(e, pix);
            r.edita(MemoChave, pix);
        }
        // A fixed channel locks the group; a free one opens it for the user.
        r.habilita(GrupoCompensacao, !fixo);
        if (fixo) {
            // A new row gets the fixed channel here only if the table says so; otherwise
            // AjustaCamposBancoVista writes it.
            if (e.edicao && (t->fixaNaInsercao || !e.novaLinha)) r.poe(u"CODIGO_COMPENSACAO"_s, QString::fromLatin1(fixo));
        } else if (t->limpaSemFixa) {
            // Without this, going from "03" to "01" would keep the 700 that belonged to the
            // earlier modality.
            r.poe(u"CODIGO_COMPENSACAO"_s, QVariant());
        }
        if (banrisul) r.a.clicaTipoChave = true;
        break;
    }
    case RegraVista::Boleto:
        r.a.montaGrade = true;
        r.a.saidaBancoBoleto = !e.bancoBoleto.trimmed().isEmpty();
        if (safra) {
            r.legenda(SubTIT, u"Liquidação de cobrança"_s);
            if (e.edicao) {
                // Here the defaults go only into empty columns, unlike Safra's account rule, which
                // overwrites both.
                if (Vazio(e.linha.value(u"TIPO_DOCUMENTO"_s))) r.poe(u"TIPO_DOCUMENTO"_s, u"OUT"_s);
                if (Vazio(e.linha.value(u"INDICATIVO_FORMA_PAGAMENTO"_s))) r.poe(u"INDICATIVO_FORMA_PAGAMENTO"_s, u"01"_s);
            }
        }
        break;
    case RegraVista::ContasTributos:
        r.a.modoContasTributos = e.linhaDigitavelContas ? u"L"_s : u"B"_s;
        break;
    case RegraVista::Tributo: {
        // Modalities "16" and "18" take a full date of 8 digits, the others month and year in 6.
        // The caption and the length must change together.
        const bool dia = mod == u"16"_s || mod == u"18"_s;
        r.mostra(PainelReferencia, false);
        // Overrides the common start, which showed this panel; the later change is the one that
        // counts.
        r.mostra(PainelNome, false);
        r.legenda(RotuloExercicio, dia ? u"Exercício (DDMMAAAA)"_s : u"Exercício (MMAAAA)"_s);
        r.a.tamanhoExercicio = dia ? 8 : 6;
        // Hidden for the whole rule above and shown again for "16" alone.
        if (mod == u"16"_s) r.mostra(PainelReferencia, true);
        break;
    }
    case RegraVista::Pix:
        // The two PIX forms exclude each other: "45" opens the key type and the key, "47" the QR
        // code.
        r.habilita(GrupoTipoChave, mod == u"45"_s);
        r.habilita(MemoChave, mod == u"45"_s);
        r.habilita(MemoQrCode, mod == u"47"_s);
        // The payment type's first item, " Crédito em Conta".
        if (e.edicao) r.poe(u"FINALIDADE_DOC"_s, u"01"_s);
        break;
    }
    return r.a;
}

namespace {

// The account rule of Banrisul, Sofisa and SICOOB's adjustment.
struct AjusteConta {
    const char* lista;          // the rule's list
    const char* contas;         // the last-modality test's list
    bool padraoSoVazio;         // the purpose and service defaults only into empty columns
    std::vector<std::pair<const char*, const char*>> fixos;
};

// Kept apart from Tabelas, with its own code lists, so a change to one does not reach the other.
// Pages without an entry, Safra among them, get null.
const AjusteConta* AjusteContaDe(Pagina p)
{
    static const AjusteConta banrisul{"01, 03, 10, 41, 43, 45", "01, 10, 03, 41, 43, 45", true,
                                      {{"03", "700"}, {"41", "018"}, {"43", "018"}, {"10", "018"}}};
    static const AjusteConta sofisa{"01, 03, 05, 41, 43, 44, 50, 70", "01, 03, 05, 41, 43, 44", false,
                                    {{"03", "700"}, {"41", "018"}, {"43", "018"}, {"44", "018"}}};
    static const AjusteConta sicoob{"01, 03, 05, 41, 43", "01, 03, 05, 41, 43", false,
                                    {{"03", "700"}, {"41", "018"}, {"43", "018"}}};
    switch (p) {
    case Pagina::Banrisul: return &banrisul;
    case Pagina::Sofisa: return &sofisa;
    case Pagina::Sicoob: return &sicoob;
    default: return nullptr;
    }
}

// The bill and tax lists of the adjustment (Safra's bill list is its own rule).
const char* ListaBoleto(Pagina p) { return p == Pagina::Banrisul ? "20, 30, 31" : "30, 31"; }
// Sofisa takes further tax codes, up to "27"; the two other banks that reach this share the short
// list.
const char* ListaTributo(Pagina p)
{
    return p == Pagina::Sofisa ? "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27" : "16, 17, 18";
}

// Used by the PIX branches to clear the bill's columns without writing to the barcode itself. A
// copy is changed, so the shared group stays whole.
QStringList BoletoSemCodigo()
{
    QStringList g = kGrupoBoleto;
    g.removeAll(u"CODIGO_BARRA_BOLETO"_s);
    return g;
}

} // namespace

// Changes nothing unless the row is new. After a common start one branch is chosen by the
// modality; one that fits no branch, such as "11", keeps only the common start. The supplier's key
// comes through a callback, so the lookup is made only when needed.
ArranjoVista AjustaCamposBancoVista(Pagina pagina, const EntradaVista& e, const ChaveDoFornecedor& chaveDoFornecedor)
{
    Registro r{pagina, {}};
    if (!e.novaLinha || !PaginaVista(pagina)) return r.a;
    const QString mod = e.linha.value(u"MODALIDADE_PAGAMENTO"_s).toString().trimmed();
    // A working copy that follows the writes, so later tests see the row as it will be. After the
    // PIX columns are cleared, CHAVE_PIX is empty here while e.linha still holds the old key.
    QVariantMap linha = e.linha;
    // Records and mirrors in one step; calling r.poe directly would leave the working copy behind.
    auto poe = [&](const QString& c, const QVariant& v) {
        r.poe(c, v);
        linha.insert(c, v);
    };
    auto limpa = [&](const QStringList& cs) {
        for (const QString& c : cs) poe(c, QVariant());
    };

    // Common start.
    poe(u"TIPO_PESSOA_FAVORECIDO"_s, u"F"_s);
    poe(u"TIPO_CONTRIBUINTE"_s, 2);
    // Zero is tested as well because Vazio does not treat it as empty; blank and 0 both become
    // null.
    if (Vazio(linha.value(u"CODIGO_BANCO_FORNECEDOR"_s)) || linha.value(u"CODIGO_BANCO_FORNECEDOR"_s).toLongLong() == 0)
        poe(u"CODIGO_BANCO_FORNECEDOR"_s, QVariant());
    if (pagina == Pagina::Safra) {
        poe(u"INDICATIVO_FORMA_PAGAMENTO"_s, u"01"_s);
        poe(u"TIPO_DOCUMENTO"_s, u"OUT"_s);
    }

    if (pagina == Pagina::Safra) {
        if (Contem("CC, DOC, TED, CHQ", mod)) {
            limpa(kGrupoBoleto);
            limpa(kGrupoTributo);
            limpa({u"VALOR_DOCUMENTO"_s, u"FINALIDADE_DOC"_s});
            r.a.esvaziaCodigo = true;
            r.a.fechaGrade = true;
            r.a.ultimaModalidade = mod;
        } else if (Contem("CAB, COB", mod)) {
            // Listed by hand instead of using kGrupoConta, which also holds
            // INDICATIVO_FORMA_PAGAMENTO and would wipe the "01" just written.
            limpa({u"CODIGO_COMPENSACAO"_s, u"COMP_TIPO_SERVICO"_s, u"FINALIDADE_TED"_s});
            limpa(kGrupoTributo);
            limpa(kGrupoBoleto);
            limpa({u"FINALIDADE_DOC"_s, u"ID_TIPO_CODBAR"_s});
            r.a.limpaRotulos = true;
            r.a.ultimaModalidade = mod;
        }
        // Safra must leave here, because the account rule dereferenced below does not exist for
        // it.
        return r.a;
    }

    // The pointer is valid for Banrisul, Sofisa and SICOOB, the pages that get this far. A new
    // bank in Tabelas needs an entry in AjusteContaDe too.
    const AjusteConta& conta = *AjusteContaDe(pagina);
    if (Contem(conta.lista, mod)) {
        // Opened first and locked again further down when the modality has a fixed channel.
        r.habilita(GrupoCompensacao, true);
        limpa(kGrupoBoleto);
        limpa(kGrupoTributo);
        limpa({u"INDICATIVO_FORMA_PAGAMENTO"_s, u"VALOR_DOCUMENTO"_s});
        r.a.esvaziaCodigo = true;
        // A row that comes from outside the account list loses its barcode type.
        if (!e.ultimaModalidade.isEmpty() && !Contem(conta.contas, e.ultimaModalidade)) {
            poe(u"ID_TIPO_CODBAR"_s, QVariant());
            r.a.limpaRotulos = true;
        }
        r.a.fechaGrade = true;
        for (const auto& [coluna, valor] : {std::pair{u"FINALIDADE_TED"_s, u"5"_s}, std::pair{u"FINALIDADE_DOC"_s, u"20"_s},
                                            std::pair{u"COMP_TIPO_SERVICO"_s, u"01"_s}})
            if (!conta.padraoSoVazio || Vazio(linha.value(coluna))) poe(coluna, valor);
        // Written after the clearing above, which emptied this same column.
        poe(u"INDICATIVO_FORMA_PAGAMENTO"_s, u"01"_s);
        const char* fixo = nullptr;
        for (const auto& [codigo, f] : conta.fixos)
            if (mod == QLatin1String(codigo)) fixo = f;
        if (fixo) {
            r.habilita(GrupoCompensacao, false);
            poe(u"CODIGO_COMPENSACAO"_s, QString::fromLatin1(fixo));
        } else {
            // A free modality starts with no channel, so a value copied into the new row does not
            // survive.
            poe(u"CODIGO_COMPENSACAO"_s, QVariant());
        }
        r.a.ultimaModalidade = mod;
        if (pagina == Pagina::Banrisul && mod == u"45"_s) {
            // "45" is not among the fixed codes, so the step above has just written null; this
            // later write is the one that stands.
            poe(u"CODIGO_COMPENSACAO"_s, u"009"_s);
            // "Dados Bancários" keeps the favoured party's account; a key type (or none) drops it.
            if (!e.tipoChave || *e.tipoChave != u"05"_s) limpa(kGrupoContaPix);
            limpa({u"PIX_QRCODE"_s});
            limpa(BoletoSemCodigo());
            // Read from the working copy: when the account group was dropped, both are empty by
            // now and both are asked for again.
            const bool semChave = Vazio(linha.value(u"CHAVE_PIX"_s)), semTipo = Vazio(linha.value(u"TIPO_CHAVE"_s));
            // One lookup serves both columns and fills only the missing one. Without a callback
            // they stay empty.
            if ((semChave || semTipo) && chaveDoFornecedor) {
                const ChaveFornecedor c = chaveDoFornecedor();
                if (semChave) poe(u"CHAVE_PIX"_s, c.chave.isNull() ? QString() : c.chave.toString());
                if (semTipo) poe(u"TIPO_CHAVE"_s, c.tipo.isNull() ? QString() : c.tipo.toString());
            }
            r.a.clicaTipoChave = true;
        }
    } else if (Contem(ListaBoleto(pagina), mod)) {
        // A bill needs no channel or transfer purpose. Its own columns are cleared too, so a new
        // row does not start with another bill's barcode or dates.
        limpa(kGrupoConta);
        limpa(kGrupoTributo);
        limpa(kGrupoBoleto);
        poe(u"FINALIDADE_DOC"_s, u"3"_s);
        r.a.ultimaModalidade = mod;
    } else if (Contem(ListaTributo(pagina), mod)) {
        limpa(kGrupoConta);
        limpa(kGrupoBoleto);
        limpa({u"ID_TIPO_CODBAR"_s, u"VALOR_DOCUMENTO"_s});
        r.a.esvaziaCodigo = true;
        r.a.limpaRotulos = true;
        r.a.fechaGrade = true;
        // Only "16" uses the reference panel, so for the other taxes its columns must not keep
        // hidden values.
        if (mod != u"16"_s) limpa(kGrupoReferencia);
        poe(u"FINALIDADE_DOC"_s, u"3"_s);
        r.a.ultimaModalidade = mod;
    } else if (pagina == Pagina::Sofisa && Contem("45, 47", mod)) {
        limpa(kGrupoContaPix);
        limpa({u"PIX_QRCODE"_s});
        limpa(BoletoSemCodigo());
    }
    return r.a;
}

} // namespace tulva::payables::modality
