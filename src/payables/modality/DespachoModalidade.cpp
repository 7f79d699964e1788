// The modality dispatch: per-bank decision tables, the closing steps and the Banco do Brasil items.
#include "payables/modality/DespachoModalidade.h"

#include "frame/Texto.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Database.h"
#include "platform/Query.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::modality {

const QStringList kColunasTitulo = {
    u"CODIGO_FAVORECIDO"_s,        u"RAZAO_SOCIAL_FORNECEDOR"_s,    u"TIPO_PESSOA_FORNECEDOR"_s,
    u"CGC_FORNECEDOR"_s,           u"CODIGO_EMPRESA_LOCAL"_s,       u"RAZAO_FAVORECIDO"_s,
    u"TIPO_PESSOA_FAVORECIDO_CCE"_s, u"CGC_FAVORECIDO"_s,           u"CODIGO_BANCO_FAVORECIDO_CCE"_s,
    u"AGENCIA_FAVORECIDO_CCE"_s,   u"DIGITO_AGENCIA_CCE"_s,         u"CONTA_FAVORECIDO_CCE"_s,
    u"DIGITO_CONTA_FAVORECIDO_CCE"_s,
};

QVariantMap TituloDaLista(const titles::TF_Titulo_Pagar& lista)
{
    QVariantMap titulo;
    for (const QString& c : kColunasTitulo)
        titulo.insert(c, lista.Q_TituloPagar && lista.Q_TituloPagar->findField(c) ? lista.Q_TituloPagar->field(c).value() : QVariant());
    return titulo;
}

std::optional<EmpresaLocal> LeEmpresaLocal(platform::Database& db, const QVariant& codigoEmpresa)
{
    platform::Query q(db);
    q.setSql(u"SELECT CGC, RAZAO_SOCIAL, TIPO_PESSOA FROM TULVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo_empresa"_s);
    q.bind(u"codigo_empresa"_s, codigoEmpresa).open();
    if (q.eof())
        return std::nullopt;
    return EmpresaLocal{q.field(u"RAZAO_SOCIAL"_s).value().toString(), q.field(u"TIPO_PESSOA"_s).value().toString(),
                        q.field(u"CGC"_s).value().toString()};
}

QVariantMap AplicaEscritas(QVariantMap linha, const std::vector<Escrita>& escritas)
{
    for (const Escrita& e : escritas)
        linha.insert(e.coluna, e.valor);
    return linha;
}

} // namespace tulva::payables::modality

namespace tulva::payables::modality {

namespace {

using enum Elemento;

bool Vazio(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().isEmpty(); }

template <typename Lista> bool EmLista(const QString& mod, const Lista& codigos)
{
    for (const char* c : codigos)
        if (mod == QLatin1String(c))
            return true;
    return false;
}

bool Em(const QString& mod, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (mod == QLatin1String(c))
            return true;
    return false;
}

// The tax sub-page's panels, in the order a table names them.
const std::vector<Elemento> kPaineisTributo = {
    PainelReferencia,   PainelFgts,          PainelExercicio,         PainelParcela,
    PainelReceitaBruta, PainelOutrasEntidades, PainelInscricaoEstadual, PainelDividaAtiva,
    PainelTipoServicoTrib, PainelHonorario,  PainelCodigoPagamento,   PainelTipoDocumento,
};

// Builds one run's arrangement: every change is recorded in order and kept in the state the
// closing steps read.
class Arranjador {
public:
    Arranjador(const EntradaDespacho& e) : e_(e), linha_(e.linha)
    {
        a_.estadoFinal = e.tela;
    }

    Arranjo& arranjo() { return a_; }
    const QVariantMap& linha() const { return linha_; }
    QVariant valor(const QString& coluna) const { return linha_.value(coluna); }
    QString texto(const QString& coluna) const { return linha_.value(coluna).toString(); }
    QVariant doTitulo(const QString& coluna) const { return e_.titulo.value(coluna); }

    void mostra(Pagina p, Elemento el, bool visivel) { muda(p, el, visivel, std::nullopt, std::nullopt); }
    void habilita(Pagina p, Elemento el, bool habilitado) { muda(p, el, std::nullopt, habilitado, std::nullopt); }
    void legenda(Pagina p, Elemento el, const QString& texto) { muda(p, el, std::nullopt, std::nullopt, texto); }
    // The sub-page shown: visible and active.
    void ativa(Pagina p, Elemento sub)
    {
        mostra(p, sub, true);
        a_.subPaginaAtiva = NomeElemento(p, sub);
    }
    // Shows one of a set of sub-pages and hides the others.
    void soMostra(Pagina p, Elemento sub, std::initializer_list<Elemento> todas)
    {
        for (Elemento s : todas)
            if (s != sub)
                mostra(p, s, false);
        ativa(p, sub);
    }
    void nomeCnpj(Pagina p, bool nome, bool cnpj)
    {
        mostra(p, PainelNome, nome);
        mostra(p, PainelCnpj, cnpj);
    }
    // The tax panels listed shown, every other tax panel of the page hidden.
    void paineisTributo(Pagina p, std::initializer_list<Elemento> mostrados)
    {
        for (Elemento el : kPaineisTributo)
            mostra(p, el, std::find(mostrados.begin(), mostrados.end(), el) != mostrados.end());
    }
    void item(Pagina p, Elemento grupo, int indice, bool habilitado)
    {
        QString nome = NomeElemento(p, grupo);
        if (!nome.isEmpty())
            a_.itens.push_back({nome, indice, habilitado});
    }
    void escreve(const QString& coluna, const QVariant& valor)
    {
        a_.escritas.push_back({coluna, valor});
        linha_.insert(coluna, valor);
    }
    void chama(Chamada c) { a_.chamadas.push_back(c); }

    bool visivel(Pagina p, Elemento el) const
    {
        QString nome = NomeElemento(p, el);
        if (nome.isEmpty())
            return false;
        auto it = a_.estadoFinal.constFind(nome);
        return it == a_.estadoFinal.constEnd() || it->visivel;
    }

private:
    void muda(Pagina p, Elemento el, std::optional<bool> vis, std::optional<bool> hab, std::optional<QString> leg)
    {
        QString nome = NomeElemento(p, el);
        if (nome.isEmpty())
            return;
        a_.mudancas.push_back({nome, vis, hab, leg});
        EstadoControle& s = a_.estadoFinal[nome];
        if (vis)
            s.visivel = *vis;
        if (hab)
            s.habilitado = *hab;
        if (leg)
            s.legenda = *leg;
    }

    const EntradaDespacho& e_;
    QVariantMap linha_;
    Arranjo a_;
};

bool SemFavorecido(const QVariant& codigo) { return codigo.isNull() || !codigo.isValid() || codigo.toDouble() == 0; }

// Modality 11 on the pages whose títulos sub-page also pays FGTS (Banco do Brasil, Real): the
// títulos sub-page, with the tax sub-page and its FGTS panel when the row pays FGTS, else
// FINALIDADE_DOC 98; the boleto-field grid rebuilt.
void TituloFgts(Arranjador& a, Pagina p, std::initializer_list<Elemento> subs, bool fgts)
{
    a.soMostra(p, SubTIT, subs);
    if (fgts)
        a.mostra(p, SubTRIB, true);
    a.nomeCnpj(p, true, false);
    if (fgts)
        a.paineisTributo(p, {PainelFgts});
    else
        a.paineisTributo(p, {});
    if (!fgts)
        a.escreve(u"FINALIDADE_DOC"_s, u"98"_s);
    a.chama(Chamada::MontaGridCamposBoleto);
}

// ---------------------------------------------------------------------------------------------
// Banco do Brasil (1): every row sets the three sub-pages.

bool Brasil(Arranjador& a, const QString& mod)
{
    constexpr Pagina p = Pagina::Brasil;
    const auto subs = {SubCC, SubTIT, SubTRIB};
    const bool fgts = a.valor(u"PAGAMENTO_FGTS"_s).toInt() == 1;
    bool listado = true;
    if (Em(mod, {"01", "02", "03", "04", "05", "10"})) {
        a.soMostra(p, SubCC, subs);
        a.nomeCnpj(p, true, true);
    } else if (Em(mod, {"30", "31"})) {
        a.soMostra(p, SubTIT, subs);
        a.nomeCnpj(p, true, true);
        a.chama(Chamada::MontaGridCamposBoleto);
    } else if (mod == u"11"_s) {
        TituloFgts(a, p, subs, fgts);
    } else if (Em(mod, {"16", "17", "18", "21", "22", "23", "24"})) {
        a.soMostra(p, SubTRIB, subs);
        a.nomeCnpj(p, false, false);
        if (mod == u"16"_s) {
            a.paineisTributo(p, {PainelExercicio, PainelOutrasEntidades});
            a.legenda(p, RotuloExercicio, u"Exercício (DDMMAAAA)"_s);
        } else if (mod == u"17"_s) {
            a.paineisTributo(p, {PainelExercicio, PainelOutrasEntidades});
            a.legenda(p, RotuloExercicio, u"Exercício (MMAAAA)"_s);
        } else if (mod == u"18"_s) {
            a.paineisTributo(p, {PainelExercicio, PainelReceitaBruta, PainelOutrasEntidades});
            a.legenda(p, RotuloExercicio, u"Exercício (MMAAAA)"_s);
        } else if (mod == u"21"_s) {
            a.paineisTributo(p, {PainelExercicio, PainelInscricaoEstadual});
            a.legenda(p, RotuloExercicio, u"Exercício (MMAAAA) / N° Parcela"_s);
        } else {
            a.paineisTributo(p, {PainelExercicio, PainelParcela, PainelOutrasEntidades, PainelInscricaoEstadual,
                                 PainelDividaAtiva});
            a.legenda(p, RotuloExercicio, u"Exercício (MMAAAA)"_s);
        }
    } else {
        listado = false;
    }
    // For every code:
    a.habilita(p, EditBancoFornecedor, mod != u"10"_s);
    const bool conta = !Em(mod, {"02", "10"});
    for (Elemento el : {EditAgencia, EditDigitoAgencia, EditConta, EditDigitoConta})
        a.habilita(p, el, conta);
    a.item(p, GrupoTipoServicoCC, 0, mod != u"05"_s);
    a.habilita(p, GrupoTipoServicoTIT, !Em(mod, {"30", "31"}));
    a.mostra(p, PainelTipoServicoCC, mod != u"04"_s);
    a.mostra(p, MarcaFgts, mod == u"11"_s);
    return listado;
}

// ---------------------------------------------------------------------------------------------
// Santander (33): the page made active; every row sets the five sub-pages.

bool Santander(Arranjador& a, const QString& mod, const EntradaDespacho& e)
{
    constexpr Pagina p = Pagina::Santander;
    const auto subs = {SubCC, SubTIT, SubTRIB, SubIPVA, SubCTB};
    const QString d = e.textoListaSantander.isEmpty() ? a.texto(u"DESCRICAO_MODALIDADE"_s) : e.textoListaSantander;
    const QString tributo = u"Tributos e Impostos SEM código de barras - "_s + d;
    a.arranjo().paginaAtiva = NomeElemento(p, PaginaBanco);
    bool listado = true;
    if (Em(mod, {"01", "05", "10", "20", "03", "35"})) {
        a.soMostra(p, SubCC, subs);
        a.legenda(p, SubCC, d);
        a.nomeCnpj(p, true, true);
        const bool doc = mod == u"03"_s;
        a.mostra(p, PainelTipoConta, doc);
        a.mostra(p, PainelCompensacao, doc);
        a.mostra(p, PainelTipoServicoCC, true);
        if (mod != u"20"_s && mod != u"35"_s)
            a.mostra(p, PainelFgts, false);
        if (mod != u"35"_s)
            a.mostra(p, PainelObservacao, true);
    } else if (mod == u"11"_s) {
        a.soMostra(p, SubCTB, subs);
        a.legenda(p, SubCTB, d);
        a.nomeCnpj(p, true, true);
        a.arranjo().modoContasTributos = u"B"_s;
        a.escreve(u"FINALIDADE_DOC"_s, u"98"_s);
        a.chama(Chamada::MontaGridCamposBoleto);
    } else if (Em(mod, {"16", "17", "18", "22", "23", "24"})) {
        a.soMostra(p, SubTRIB, subs);
        a.legenda(p, SubTRIB, tributo);
        a.nomeCnpj(p, false, false);
        if (mod == u"16"_s || mod == u"17"_s) {
            for (Elemento el : {PainelExercicio, PainelOutrasEntidades, PainelTipoServicoTrib})
                a.mostra(p, el, true);
            for (Elemento el : {PainelFgts, PainelParcela, PainelReceitaBruta, PainelInscricaoEstadual, PainelDividaAtiva})
                a.mostra(p, el, false);
            a.legenda(p, RotuloExercicio, mod == u"16"_s ? u"Exercício (\"DDMMAAAA\")"_s : u"Exercício (\"MMAAAA\")"_s);
            a.habilita(p, RotuloReferencia, mod == u"16"_s);
            a.habilita(p, EditReferencia, mod == u"16"_s);
        } else if (mod == u"18"_s) {
            a.paineisTributo(p, {PainelExercicio, PainelReceitaBruta, PainelOutrasEntidades, PainelTipoServicoTrib});
            a.legenda(p, RotuloExercicio, u"Exercício (\"DDMMAAAA\")"_s);
        } else {
            for (Elemento el : {PainelExercicio, PainelParcela, PainelInscricaoEstadual, PainelDividaAtiva, PainelTipoServicoTrib})
                a.mostra(p, el, true);
            for (Elemento el : {PainelFgts, PainelReceitaBruta, PainelOutrasEntidades})
                a.mostra(p, el, false);
            a.legenda(p, RotuloExercicio, u"Exercício (\"MMAAAA\")"_s);
        }
    } else if (Em(mod, {"25", "26", "27"})) {
        a.soMostra(p, SubIPVA, subs);
        a.legenda(p, SubIPVA, tributo);
        a.nomeCnpj(p, false, false);
    } else if (Em(mod, {"30", "31"})) {
        a.soMostra(p, SubTIT, subs);
        a.legenda(p, SubTIT, d);
        a.nomeCnpj(p, true, true);
        a.chama(Chamada::MontaGridCamposBoleto);
    } else {
        listado = false;
    }
    // For every code: the supplier bank is typed only off the own-bank credit and without a payee.
    const bool banco = mod != u"01"_s && SemFavorecido(a.doTitulo(u"CODIGO_FAVORECIDO"_s));
    a.habilita(p, EditBancoFornecedor, banco);
    a.habilita(p, BotaoBancoFornecedor, banco);
    return listado;
}

// ---------------------------------------------------------------------------------------------
// Banco Real (356): every row sets the four sub-pages.

bool Real(Arranjador& a, const QString& mod)
{
    constexpr Pagina p = Pagina::Real;
    const auto subs = {SubCC, SubTIT, SubTRIB, SubIPVA};
    const bool fgts = a.valor(u"PAGAMENTO_FGTS"_s).toInt() == 1;
    bool listado = true;
    if (Em(mod, {"01", "02", "03", "10"})) {
        a.soMostra(p, SubCC, subs);
        a.nomeCnpj(p, true, true);
        a.mostra(p, PainelExercicio, false);
        a.mostra(p, PainelFgts, false);
    } else if (Em(mod, {"20", "41", "43"})) {
        a.soMostra(p, SubCC, subs);
        a.nomeCnpj(p, true, true);
    } else if (mod == u"11"_s) {
        TituloFgts(a, p, subs, fgts);
    } else if (Em(mod, {"16", "17", "18", "19", "22", "23", "24"})) {
        a.soMostra(p, SubTRIB, subs);
        a.nomeCnpj(p, false, false);
        if (mod == u"16"_s || mod == u"17"_s) {
            a.paineisTributo(p, {PainelExercicio, PainelOutrasEntidades, PainelTipoServicoTrib});
            a.legenda(p, RotuloExercicio, mod == u"16"_s ? u"Exercício (\"DDMMAAAA\")"_s : u"Exercício (\"MMAAAA\")"_s);
            a.habilita(p, RotuloReferencia, mod == u"16"_s);
            a.habilita(p, EditReferencia, mod == u"16"_s);
        } else if (mod == u"18"_s) {
            a.paineisTributo(p, {PainelExercicio, PainelReceitaBruta, PainelOutrasEntidades, PainelTipoServicoTrib});
            a.legenda(p, RotuloExercicio, u"Exercício (\"DDMMAAAA\")"_s);
        } else if (mod == u"19"_s) {
            a.paineisTributo(p, {PainelTipoServicoTrib});
        } else {
            a.paineisTributo(p, {PainelExercicio, PainelParcela, PainelInscricaoEstadual, PainelDividaAtiva,
                                 PainelTipoServicoTrib});
            a.legenda(p, RotuloExercicio, u"Exercício (\"MMAAAA\")"_s);
        }
    } else if (Em(mod, {"25", "26", "27"})) {
        a.soMostra(p, SubIPVA, subs);
        a.nomeCnpj(p, false, false);
    } else if (Em(mod, {"30", "31"})) {
        a.soMostra(p, SubTIT, subs);
        a.nomeCnpj(p, true, true);
        a.chama(Chamada::MontaGridCamposBoleto);
    } else {
        listado = false;
    }
    a.mostra(p, PainelParcelaIpva, mod != u"27"_s);
    a.habilita(p, EditBancoFornecedor, mod != u"01"_s);
    a.habilita(p, BotaoBancoFornecedor, mod != u"01"_s);
    const bool conta = !Em(mod, {"02", "10"});
    a.habilita(p, EditConta, conta);
    a.habilita(p, EditDigitoConta, conta);
    a.habilita(p, GrupoTipoServicoTIT, !Em(mod, {"30", "31"}));
    a.mostra(p, MarcaFgts, mod == u"11"_s);
    return listado;
}

// ---------------------------------------------------------------------------------------------
// Itaú and Bradesco CNAB 240 share the tax panels and the service-type item rule.

void PaineisTributo240(Arranjador& a, Pagina p, const QString& mod)
{
    a.mostra(p, PainelExercicio, true);
    const bool gare = mod == u"22"_s;
    for (Elemento el : {PainelParcela, PainelInscricaoEstadual, PainelDividaAtiva, PainelHonorario})
        a.mostra(p, el, gare);
    a.mostra(p, PainelReceitaBruta, mod == u"18"_s);
    a.mostra(p, PainelOutrasEntidades, Em(mod, {"16", "17", "18"}));
    a.mostra(p, PainelCodigoPagamento, mod == u"16"_s);
    a.mostra(p, PainelReferencia, mod == u"16"_s);
    a.mostra(p, PainelTipoServicoTrib, true);
    a.legenda(p, RotuloExercicio, Em(mod, {"16", "18"}) ? u"Exercício (DDMMAAAA)"_s : u"Exercício (MMAAAA)"_s);
}

// The account-credit service-type items, the first eight by their sets and the ninth by its own.
struct ConjuntoItem {
    std::vector<const char*> itau;
    std::vector<const char*> bradesco;
};
const std::vector<ConjuntoItem> kItensTipoServico = {
    {{"01", "02", "03", "05", "10", "41"}, {"01", "02", "03", "05", "10", "41"}},
    {{"01", "02", "03", "10", "41"}, {"01", "02", "03", "10", "41"}},
    {{"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}, {"01", "02", "03", "05", "10", "30", "31", "41", "43"}},
    {{"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"}, {"16", "17", "18", "19", "21", "22", "25", "27"}},
    {{"01", "02", "03", "10", "41", "60"}, {"01", "02", "03", "04", "10", "41"}},
    {{"01", "02", "03", "05", "10", "41"}, {"01", "02", "03", "05", "10", "41"}},
    {{"01", "02", "03", "10", "41"}, {"01", "02", "03", "10", "41"}},
    {{"01", "02", "03", "10", "41"}, {"01", "02", "03", "10", "41"}},
    // The ninth item: enabled with the codes of the account-credit modalities and títulos.
    {{"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}, {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"}},
};

void ItensTipoServico(Arranjador& a, Pagina p, const QString& mod)
{
    for (size_t i = 0; i < kItensTipoServico.size(); ++i)
        a.item(p, GrupoTipoServicoCC, int(i), EmLista(mod, p == Pagina::Itau ? kItensTipoServico[i].itau : kItensTipoServico[i].bradesco));
    a.chama(Chamada::RepintaTipoServico);
}

void ContaHabilitada(Arranjador& a, Pagina p, const QString& mod)
{
    const bool conta = !Em(mod, {"02", "10"});
    for (Elemento el : {RotuloAgencia, EditAgencia, RotuloDigitoAgencia, EditDigitoAgencia, RotuloConta, EditConta,
                        RotuloDigitoConta, EditDigitoConta})
        a.habilita(p, el, conta);
}

// A PIX modality: the PIX sub-page visible (not active), the key or the QR code typed, the PIX
// service type set to the item of the bank's list.
void Pix(Arranjador& a, Pagina p, const QString& mod, const QString& tipoServico)
{
    a.mostra(p, SubPIX, true);
    const bool qr = mod == u"47"_s;
    a.habilita(p, GrupoTipoChave, !qr);
    a.habilita(p, MemoChave, !qr);
    a.habilita(p, MemoQrCode, qr);
    a.escreve(u"FINALIDADE_DOC"_s, tipoServico);
}

bool Itau(Arranjador& a, const QString& mod)
{
    constexpr Pagina p = Pagina::Itau;
    bool listado = true;
    if (Em(mod, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"})) {
        a.soMostra(p, SubCC, {SubCC, SubTIT, SubTRIB, SubIPVA, SubPIX});
        a.nomeCnpj(p, true, true);
    } else if (Em(mod, {"13", "19", "28", "30", "31"})) {
        a.soMostra(p, SubTIT, {SubCC, SubTIT, SubTRIB, SubIPVA, SubPIX});
        a.nomeCnpj(p, true, true);
        a.mostra(p, PainelPagador, Em(mod, {"30", "31"}));
        a.chama(Chamada::MontaGridCamposBoleto);
    } else if (Em(mod, {"16", "17", "18", "22"})) {
        a.soMostra(p, SubTRIB, {SubTIT, SubTRIB, SubIPVA, SubPIX});
        a.nomeCnpj(p, true, false);
        PaineisTributo240(a, p, mod);
    } else if (Em(mod, {"25", "27"})) {
        a.soMostra(p, SubIPVA, {SubCC, SubTIT, SubTRIB, SubIPVA, SubPIX});
        a.nomeCnpj(p, true, false);
    } else if (Em(mod, {"45", "47"})) {
        for (Elemento el : {SubTIT, SubTRIB, SubIPVA})
            a.mostra(p, el, false);
        // Its third item, "20" Fornecedores.
        Pix(a, p, mod, CodigosColuna(341, {}, Secao::Pix, Coluna::FinalidadeDoc)[2].codigo);
    } else {
        listado = false;
    }
    ContaHabilitada(a, p, mod);
    ItensTipoServico(a, p, mod);
    // The títulos group: "20" Pagamento Fornecedores, "98" Pagamentos Diversos, "22" Tributos.
    a.item(p, GrupoTipoServicoTIT, 0, Em(mod, {"13", "30", "31"}));
    a.item(p, GrupoTipoServicoTIT, 1, Em(mod, {"13", "30", "31"}));
    a.item(p, GrupoTipoServicoTIT, 2, Em(mod, {"19", "28"}));
    return listado;
}

bool Bradesco240(Arranjador& a, const QString& mod)
{
    constexpr Pagina p = Pagina::Bradesco240;
    const auto subs = {SubCC, SubTIT, SubTRIB, SubIPVA, SubCTB};
    bool listado = true;
    if (Em(mod, {"01", "02", "03", "04", "05", "10", "41", "43"})) {
        a.soMostra(p, SubCC, subs);
        a.nomeCnpj(p, true, true);
    } else if (mod == u"11"_s) {
        a.soMostra(p, SubCTB, subs);
        a.nomeCnpj(p, true, true);
        a.arranjo().modoContasTributos = u"B"_s;
    } else if (Em(mod, {"19", "30", "31"})) {
        a.soMostra(p, SubTIT, subs);
        a.nomeCnpj(p, true, true);
        a.chama(Chamada::MontaGridCamposBoleto);
    } else if (Em(mod, {"16", "17", "18", "22"})) {
        a.soMostra(p, SubTRIB, subs);
        a.nomeCnpj(p, true, false);
        PaineisTributo240(a, p, mod);
    } else if (Em(mod, {"25", "27"})) {
        a.soMostra(p, SubIPVA, subs);
        a.nomeCnpj(p, true, false);
    } else if (Em(mod, {"45", "47"})) {
        for (Elemento el : subs)
            a.mostra(p, el, false);
        // Its first item, "01" Crédito em Conta.
        Pix(a, p, mod, CodigosColuna(237, QLatin1String(kLeiauteCnab240), Secao::Pix, Coluna::FinalidadeDoc)[0].codigo);
    } else {
        listado = false;
    }
    ContaHabilitada(a, p, mod);
    ItensTipoServico(a, p, mod);
    a.item(p, GrupoTipoServicoTIT, 0, Em(mod, {"30", "31"}));
    a.item(p, GrupoTipoServicoTIT, 1, Em(mod, {"13", "30", "31"}));
    a.item(p, GrupoTipoServicoTIT, 2, Em(mod, {"19", "28"}));
    return listado;
}

// ---------------------------------------------------------------------------------------------
// Unibanco (409): every row sets the three sub-pages.

bool Unibanco(Arranjador& a, const QString& mod)
{
    constexpr Pagina p = Pagina::Unibanco;
    const auto subs = {SubCC, SubTIT, SubTRIB};
    bool listado = true;
    if (Em(mod, {"01", "02", "03", "04"})) {
        a.soMostra(p, SubCC, subs);
        a.nomeCnpj(p, true, true);
    } else if (Em(mod, {"30", "31"})) {
        a.soMostra(p, SubTIT, subs);
        a.nomeCnpj(p, true, true);
        a.chama(Chamada::MontaGridCamposBoleto);
    } else if (Em(mod, {"05", "06", "07"})) {
        a.soMostra(p, SubTRIB, subs);
        a.nomeCnpj(p, true, false);
        for (Elemento el : {PainelFgts, PainelParcela, PainelInscricaoEstadual, PainelDividaAtiva})
            a.mostra(p, el, false);
        for (Elemento el : {PainelExercicio, PainelOutrasEntidades, PainelTipoServicoTrib})
            a.mostra(p, el, true);
        if (mod == u"05"_s)
            a.mostra(p, PainelReceitaBruta, true);
        if (mod == u"07"_s)
            a.mostra(p, PainelTipoDocumento, true);
        a.legenda(p, RotuloExercicio, mod == u"07"_s ? u"Exercício (AAAAMM)"_s : u"Exercício (AAAAMMDD)"_s);
        a.habilita(p, RotuloReferencia, mod != u"05"_s);
        a.habilita(p, EditReferencia, mod != u"05"_s);
    } else {
        listado = false;
    }
    a.mostra(p, PainelReceitaBruta, mod == u"05"_s);
    a.mostra(p, BotaoCodigoPagamento, mod == u"07"_s);
    // Clearing house "5" DOC, "7" TED, "8" TED Especial.
    a.item(p, GrupoCompensacao, 2, mod == u"01"_s);
    // Service types "1" to "4", then "7" Ordem de Pagamento and "8" Cheque Administrativo.
    for (int i = 0; i < 4; ++i)
        a.item(p, GrupoTipoServicoCC, i, Em(mod, {"01", "02"}));
    for (int i = 4; i < 6; ++i)
        a.item(p, GrupoTipoServicoCC, i, mod.isEmpty() || mod == u"04"_s);
    return listado;
}

// ---------------------------------------------------------------------------------------------
// CitiBank (745).

bool Citibank(Arranjador& a, const QString& mod)
{
    constexpr Pagina p = Pagina::Citibank;
    bool listado = true;
    if (Em(mod, {"071", "072", "073", "083"})) {
        a.soMostra(p, SubCC, {SubCC, SubTIT});
        a.nomeCnpj(p, true, true);
    } else if (mod == u"081"_s) {
        a.soMostra(p, SubTIT, {SubCC, SubTIT});
        a.nomeCnpj(p, true, true);
        a.chama(Chamada::MontaGridCamposBoleto);
    } else {
        listado = false;
    }
    a.mostra(p, PainelFilial, mod == u"073"_s);
    if (a.visivel(p, SubCC))
        a.chama(Chamada::FilialCitibank);
    return listado;
}

// ---------------------------------------------------------------------------------------------
// Bradesco PAGFOR (237, any layout but CNAB 240): one of its five sub-pages per code.

bool Pagfor(Arranjador& a, const QString& mod, bool novaLinha)
{
    constexpr Pagina p = Pagina::BradescoPagfor;
    const auto subs = {PagforCC, PagforDOC, PagforTIT, PagforCheque, PagforDDA};
    struct Linha {
        const char* mod;
        Elemento sub;
        const char* legenda; // nullptr: the caption kept
    };
    static const Linha tabela[] = {
        {"01", PagforCC, "Crédito em Conta Corrente"},
        {"02", PagforCheque, nullptr},
        {"03", PagforDOC, "DOC - Documento de Ordem de Crédito"},
        {"05", PagforCC, "Crédito em Conta Corrente Real Time"},
        {"07", PagforDOC, "TED CIP"},
        {"08", PagforDOC, "TED STR"},
        {"31", PagforTIT, nullptr},
        {"30", PagforDDA, "Rastreamento de Titulos (DDA)"},
    };
    for (const Linha& l : tabela) {
        if (mod != QLatin1String(l.mod))
            continue;
        a.soMostra(p, l.sub, subs);
        if (l.legenda)
            a.legenda(p, l.sub, QString::fromUtf8(l.legenda));
        if (novaLinha && mod == u"01"_s)
            a.escreve(u"TIPO_DOCUMENTO"_s, u"05"_s);
        if (novaLinha && mod == u"07"_s)
            a.escreve(u"CAMPO_LIVRE"_s, u"C"_s);
        if (mod == u"30"_s) {
            const QVariant banco = a.valor(u"CODIGO_BANCO_FORNECEDOR"_s);
            a.mostra(p, PainelBoletoDda, !Vazio(banco) && banco.toDouble() != 237);
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The seven closing steps: the favoured party, payer and drawer defaults.

void Encerramento(Arranjador& a, const EntradaDespacho& e, int banco, Pagina pagina)
{
    using enum Pagina;
    const bool nova = e.novaLinha;
    auto vis = [&](Pagina p, Elemento el) { return a.visivel(p, el); };
    auto algum = [&](std::initializer_list<std::pair<Pagina, Elemento>> lista) {
        for (auto [p, el] : lista)
            if (vis(p, el))
                return true;
        return false;
    };
    const QVariantMap& t = e.titulo;

    // 1. The supplier's name as the favoured party's.
    if (nova && Vazio(a.valor(u"RAZAO_SOCIAL_FAVORECIDO"_s))
        && algum({{Bradesco240, PainelNome}, {Brasil, PainelNome}, {Real, PainelNome}, {Santander, PainelNome},
                  {Unibanco, PainelNome}, {Citibank, PainelNome}, {Sicoob, PainelNome}, {BradescoPagfor, PaginaBanco},
                  {Bradesco240, PaginaBanco}, {Hsbc, PaginaBanco}}))
        a.escreve(u"RAZAO_SOCIAL_FAVORECIDO"_s, t.value(u"RAZAO_SOCIAL_FORNECEDOR"_s));

    // 2. The drawer's name and the paying company. The Itaú name panel is never hidden by a step
    // of the window, so this runs for every bank.
    const bool nomeItau = vis(Itau, PainelNome);
    if (nomeItau) {
        if (Vazio(a.valor(u"RAZAO_SOCIAL_SACADOR"_s)))
            a.escreve(u"RAZAO_SOCIAL_SACADOR"_s, a.valor(u"RAZAO_SOCIAL_FAVORECIDO"_s));
        if (e.empresaLocal && Vazio(a.valor(u"RAZAO_SOCIAL_PAGADOR"_s))) {
            a.escreve(u"RAZAO_SOCIAL_PAGADOR"_s, e.empresaLocal->razaoSocial);
            a.escreve(u"TIPO_PESSOA_PAGADOR"_s, e.empresaLocal->tipoPessoa);
            a.escreve(u"CNPJ_CPF_PAGADOR"_s, e.empresaLocal->cgc);
        }
    }

    // 3. The supplier's CNPJ/CPF as the favoured party's.
    if (nova && Vazio(a.valor(u"CNPJ_CPF_FAVORECIDO"_s))
        && algum({{Hsbc, PaginaBanco}, {BradescoPagfor, PaginaBanco}, {Brasil, PainelCnpj}, {Real, PainelCnpj},
                  {Unibanco, PainelCnpj}, {Citibank, PainelCnpj}, {Santander, PainelNome}, {Bradesco240, PainelNome},
                  {Sicoob, PainelNome}})) {
        a.escreve(u"TIPO_PESSOA_FAVORECIDO"_s, t.value(u"TIPO_PESSOA_FORNECEDOR"_s));
        a.escreve(u"CNPJ_CPF_FAVORECIDO"_s, t.value(u"CGC_FORNECEDOR"_s));
    }

    // 4. The drawer's CNPJ/CPF.
    if (nomeItau && Vazio(a.valor(u"CNPJ_CPF_SACADOR"_s))) {
        a.escreve(u"TIPO_PESSOA_SACADOR"_s, a.valor(u"TIPO_PESSOA_FAVORECIDO"_s));
        a.escreve(u"CNPJ_CPF_SACADOR"_s, a.valor(u"CNPJ_CPF_FAVORECIDO"_s));
    }

    // 5. A payable with a payee: the payee replaces the supplier.
    if (nova && !SemFavorecido(t.value(u"CODIGO_FAVORECIDO"_s))) {
        const QVariant cgc = t.value(u"CGC_FAVORECIDO"_s);
        a.escreve(u"TIPO_PESSOA_FAVORECIDO"_s, t.value(u"TIPO_PESSOA_FAVORECIDO_CCE"_s));
        a.escreve(u"CNPJ_CPF_FAVORECIDO"_s, Vazio(cgc) ? QString() : cgc.toString());
        a.escreve(u"CODIGO_BANCO_FORNECEDOR"_s, t.value(u"CODIGO_BANCO_FAVORECIDO_CCE"_s));
        a.escreve(u"CODIGO_AGENCIA_FORNECEDOR"_s, t.value(u"AGENCIA_FAVORECIDO_CCE"_s));
        a.escreve(u"CONTA_CORRENTE_FORNECEDOR"_s, t.value(u"CONTA_FAVORECIDO_CCE"_s));
        a.escreve(u"DIGITO_AGENCIA_FORNECEDOR"_s, t.value(u"DIGITO_AGENCIA_CCE"_s));
        a.escreve(u"DIGITO_CONTA_FORNECEDOR"_s, t.value(u"DIGITO_CONTA_FAVORECIDO_CCE"_s));
        a.escreve(u"RAZAO_SOCIAL_FAVORECIDO"_s, t.value(u"RAZAO_FAVORECIDO"_s));
    }

    // 6. The favoured name emptied where the paying bank's page does not show it.
    auto naoNulo = [&](const char* c) {
        const QVariant v = a.valor(QString::fromLatin1(c));
        return v.isValid() && !v.isNull();
    };
    if (nova && naoNulo("RAZAO_SOCIAL_FAVORECIDO")) {
        std::optional<bool> mostra;
        switch (banco) {
        case 1: case 33: case 41: case 422: case 356: case 409: case 341: case 745: case 637:
            mostra = vis(pagina, PainelNome);
            break;
        case 399: mostra = vis(Hsbc, PaginaBanco); break;
        case 237:
            mostra = pagina == BradescoPagfor ? vis(BradescoPagfor, PaginaBanco) : vis(Bradesco240, PainelCnpj);
            break;
        case 756: mostra = vis(Sicoob, PainelCnpj); break;
        default: break;
        }
        if (mostra && !*mostra)
            a.escreve(u"RAZAO_SOCIAL_FAVORECIDO"_s, QString());
    }

    // 7. The favoured CNPJ/CPF emptied likewise.
    if (nova && naoNulo("CNPJ_CPF_FAVORECIDO")) {
        std::optional<bool> mostra;
        switch (pagina) {
        case Brasil: case Santander: case Real: case Unibanco: case Itau: case Citibank: case Bradesco240: case Sicoob:
            mostra = vis(pagina, PainelCnpj);
            break;
        case Banrisul: case Safra: case Sofisa: mostra = vis(pagina, PainelNome); break;
        case Hsbc: case BradescoPagfor: mostra = vis(pagina, PaginaBanco); break;
        case Nenhuma: break;
        }
        if (mostra && !*mostra) {
            a.escreve(u"TIPO_PESSOA_FAVORECIDO"_s, QString());
            a.escreve(u"CNPJ_CPF_FAVORECIDO"_s, QString());
        }
    }
}

} // namespace

Arranjo MostraFormaLancamento(const EntradaDespacho& e)
{
    Arranjador a(e);
    const int banco = a.valor(u"CODIGO_BANCO_MODALIDADE"_s).toInt();
    const Pagina pagina = PaginaDoBanco(banco, e.leiautePagfor);
    const QString mod = a.texto(u"MODALIDADE_PAGAMENTO"_s);
    a.arranjo().pagina = pagina;

    // Opening steps, every time.
    a.mostra(Pagina::Bradesco240, SubPIX, false);
    a.mostra(Pagina::Santander, PainelObservacao, false);

    bool listado = false;
    switch (pagina) {
    case Pagina::Brasil: listado = Brasil(a, mod); break;
    case Pagina::Santander: listado = Santander(a, mod, e); break;
    case Pagina::Itau: listado = Itau(a, mod); break;
    case Pagina::Real: listado = Real(a, mod); break;
    case Pagina::Unibanco: listado = Unibanco(a, mod); break;
    case Pagina::BradescoPagfor: listado = Pagfor(a, mod, e.novaLinha); break;
    case Pagina::Bradesco240: listado = Bradesco240(a, mod); break;
    case Pagina::Citibank: listado = Citibank(a, mod); break;
    // The view-based banks arrange themselves by their own rules.
    case Pagina::Banrisul: a.chama(Chamada::ArranjoBanrisul); break;
    case Pagina::Safra: a.chama(Chamada::ArranjoSafra); break;
    case Pagina::Sofisa: a.chama(Chamada::ArranjoSofisa); break;
    case Pagina::Sicoob: a.chama(Chamada::ArranjoSicoob); break;
    // HSBC's page is arranged by its chooser only; a bank without a page has nothing to arrange.
    case Pagina::Hsbc:
    case Pagina::Nenhuma: break;
    }
    a.arranjo().listado = listado;

    Encerramento(a, e, banco, pagina);
    return a.arranjo();
}

std::vector<Escrita> SetaModalidadeBB(int bancoModalidade, std::optional<int> item, bool novaLinha)
{
    std::vector<Escrita> w;
    if (bancoModalidade != 1)
        return w;
    auto nulo = [&](const char* c) { w.push_back({QString::fromLatin1(c), QVariant()}); };
    auto poe = [&](const char* c, const QVariant& v) { w.push_back({QString::fromLatin1(c), v}); };
    nulo("CODIGO_PARAMETRO_PAG_INSS");
    nulo("ID_PARAMETRO_PAGAMENTO_INSS");
    if (novaLinha) {
        poe("TIPO_PESSOA_FAVORECIDO", u"F"_s);
        poe("FINALIDADE_DOC", u"20"_s);
    }
    const Codigos& lista = Modalidades(1, {});
    if (!item || *item < 0 || size_t(*item) >= lista.size())
        return w;
    const QString mod = lista[size_t(*item)].codigo;
    poe("MODALIDADE_PAGAMENTO", mod);
    auto contribuinte = [&] {
        nulo("TIPO_CONTRIBUINTE");
        nulo("ID_CONTRIBUINTE");
    };
    switch (*item) {
    case 0:
        poe("CODIGO_BANCO_FORNECEDOR", 1);
        contribuinte();
        break;
    case 1:
        nulo("CONTA_CORRENTE_FORNECEDOR");
        nulo("DIGITO_CONTA_FORNECEDOR");
        contribuinte();
        break;
    case 2: contribuinte(); break;
    case 3:
        poe("FINALIDADE_DOC", u"30"_s);
        contribuinte();
        break;
    case 4:
        if (novaLinha)
            poe("FINALIDADE_DOC", u"20"_s);
        break;
    case 5:
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            nulo(c);
        break;
    default:
        // Títulos, bills with barcode and taxes.
        if (novaLinha) {
            poe("FINALIDADE_DOC", u"98"_s);
            if (mod == u"18"_s) {
                poe("CODIGO_RECEITA_TRIBUTO", u"6106"_s);
                poe("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
            }
        }
        break;
    }
    return w;
}

} // namespace tulva::payables::modality
