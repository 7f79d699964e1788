// The fixed-list modality choosers as tables and the one routine that applies them.
#include "payables/modality/EscolhasModalidade.h"

#include "payables/modality/BancosFornecedor.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::modality {

namespace {

using W = std::vector<EscritaEscolha>;

// The column cleared, emptied or set, on every row or on a new row only.
EscritaEscolha Nulo(const char* c) { return {c, QVariant(), false}; }
EscritaEscolha Vazia(const char* c) { return {c, QVariant(QString(u""_s)), false}; }
EscritaEscolha Poe(const char* c, QVariant v) { return {c, std::move(v), false}; }
EscritaEscolha Nova(const char* c, QVariant v) { return {c, std::move(v), true}; }

W operator+(W a, const W& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The groups of columns the choosers clear together.
const W kInss = {Nulo("CODIGO_PARAMETRO_PAG_INSS"), Nulo("ID_PARAMETRO_PAGAMENTO_INSS")};
const W kContribuinte = {Nulo("TIPO_CONTRIBUINTE"), Nulo("ID_CONTRIBUINTE")};
const W kConta = {Nulo("CODIGO_AGENCIA_FORNECEDOR"), Nulo("DIGITO_AGENCIA_FORNECEDOR"), Nulo("CONTA_CORRENTE_FORNECEDOR"),
                  Nulo("DIGITO_CONTA_FORNECEDOR")};

// A new row of these pages is a natural person's, with the bank's usual purpose.
W NovaPessoaFisica(const char* finalidade)
{
    return {Nova("TIPO_PESSOA_FAVORECIDO", u"F"_s), Nova("TIPO_CONTRIBUINTE", 2), Nova("FINALIDADE_DOC", QString::fromLatin1(finalidade))};
}

Escolhedor Santander()
{
    Escolhedor e;
    e.pagina = Pagina::Santander;
    e.cabeca = kInss + W{Nova("FINALIDADE_DOC", u"20"_s)};
    e.releBancoFornecedor = true;
    e.inssSalvo16 = true;
    e.avisaObservacao = true;
    e.itens = {
        {"01", {}, Especial::ContaSantander, true},
        {"03", {Poe("CODIGO_COMPENSACAO", u"700"_s)}, Especial::Nenhum, true},
        {"05", {}, Especial::Nenhum, true},
        {"10", kConta, Especial::Nenhum, true},
        {"11", {}},
        {"16", {}},
        {"17", {}},
        {"18", {}},
        {"20", {}, Especial::Nenhum, true},
        {"22", {}},
        {"23", {}},
        {"24", {}},
        {"25", {}},
        {"26", {}},
        {"27", {}},
        {"30", {}},
        {"31", {}},
        {"35", {}},
    };
    return e;
}

Escolhedor Real()
{
    Escolhedor e;
    e.pagina = Pagina::Real;
    e.cabeca = kInss + NovaPessoaFisica("20");
    e.favorecidoVazio = std::pair{5, 14};
    const W tributo = {Nova("FINALIDADE_DOC", u"22"_s)};
    const W semConta = {Vazia("CONTA_CORRENTE_FORNECEDOR"), Vazia("DIGITO_CONTA_FORNECEDOR")};
    e.itens = {
        {"01", W{Poe("CODIGO_BANCO_FORNECEDOR", 356)} + kContribuinte},
        {"02", semConta + kContribuinte},
        {"03", kContribuinte},
        {"10", W{Poe("CODIGO_BANCO_FORNECEDOR", 356)} + semConta + kContribuinte},
        {"11", {}, Especial::FgtsReal},
        {"16", tributo},
        {"17", tributo},
        {"18", tributo + W{Nova("CODIGO_RECEITA_TRIBUTO", u"6106"_s), Nova("VALOR_RECEITA_BRUTA_ACUMULADA", 0)}},
        {"20", {}},
        {"22", tributo},
        {"23", tributo},
        {"24", tributo},
        {"25", tributo},
        {"26", {Poe("FINALIDADE_DOC", u"22"_s)}},
        {"27", {Poe("FINALIDADE_DOC", u"22"_s), Poe("NUMERO_PARCELA_NOTIFICACAO", u"5"_s)}},
        {"30", {Poe("FINALIDADE_DOC", u"98"_s)}},
        {"31", W{Poe("FINALIDADE_DOC", u"98"_s)} + kContribuinte},
        {"41", kContribuinte},
        {"43", kContribuinte},
    };
    return e;
}

Escolhedor Unibanco()
{
    Escolhedor e;
    e.pagina = Pagina::Unibanco;
    e.cabeca = kInss + W{Nova("TIPO_PESSOA_FAVORECIDO", u"F"_s), Nova("CODIGO_COMPENSACAO", u"5"_s)};
    const W proprio = {Poe("CODIGO_BANCO_FORNECEDOR", 409)};
    const W tributo = {Poe("TIPO_CONTRIBUINTE", u"1"_s), Poe("FINALIDADE_DOC", u"6"_s)};
    e.itens = {
        {"01", kContribuinte + W{Nova("FINALIDADE_DOC", u"2"_s)}},
        {"02", kContribuinte + W{Nova("FINALIDADE_DOC", u"2"_s), Nova("CODIGO_COMPENSACAO", u"5"_s)} + proprio},
        {"03", kContribuinte + W{Vazia("FINALIDADE_DOC")} + proprio},
        {"04", kContribuinte + proprio + W{Nova("FINALIDADE_DOC", u"7"_s)}},
        {"30", kContribuinte},
        {"31", kContribuinte + W{Poe("FINALIDADE_DOC", u"9"_s)}},
        {"05", tributo + W{Nova("CODIGO_RECEITA_TRIBUTO", u"6106"_s)}},
        {"06", tributo},
        {"07", tributo},
    };
    return e;
}

Escolhedor Citibank()
{
    Escolhedor e;
    e.pagina = Pagina::Citibank;
    e.cabeca = kInss + W{Nulo("FINALIDADE_DOC"), Nulo("CODIGO_COMPENSACAO"), Nova("TIPO_PESSOA_FAVORECIDO", u"F"_s)};
    // Only the cheque keeps the branch that issues it.
    const W semFilial = {Nulo("CODIGO_FILIAL")};
    e.itens = {{"071", semFilial}, {"072", semFilial}, {"073", {}}, {"081", semFilial}, {"083", semFilial}};
    return e;
}

Escolhedor Itau()
{
    Escolhedor e;
    e.pagina = Pagina::Itau;
    e.cabeca = NovaPessoaFisica("20");
    e.inssSalvo16 = true;
    e.abaContaSemPix = true;
    // The PIX purpose group's third item, "Fornecedores".
    const W fornecedores = {Poe("FINALIDADE_DOC", u"20"_s)};
    e.itens = {
        {"01", {}}, {"02", kConta}, {"03", {}}, {"05", {}}, {"06", {}}, {"07", {}}, {"10", kConta}, {"13", {}},
        {"16", {}}, {"17", {}}, {"18", {}}, {"19", {}}, {"22", {}}, {"25", {}}, {"27", {}}, {"28", {}},
        {"30", {}}, {"31", {}}, {"41", {}}, {"43", {}}, {"60", {}},
        {"45", fornecedores, Especial::PixTransferencia},
        {"47", fornecedores, Especial::PixQrCode},
    };
    return e;
}

Escolhedor Bradesco240()
{
    Escolhedor e;
    e.pagina = Pagina::Bradesco240;
    e.cabeca = NovaPessoaFisica("01");
    e.inssSalvo16 = true;
    e.itens = {
        {"99", {}}, {"04", {}}, {"02", kConta}, {"01", {}}, {"05", {}}, {"50", {}}, {"71", {}}, {"72", {}}, {"03", {}},
        {"40", {}}, {"73", {}}, {"70", {}}, {"30", {}}, {"10", {}}, {"20", {}}, {"11", {}}, {"31", {}},
        {"47", {}, Especial::PixQrCode},
        {"45", {}, Especial::PixTransferencia},
        {"43", {}}, {"41", {}}, {"44", {}}, {"16", {}}, {"18", {}}, {"21", {}}, {"27", {}}, {"23", {}}, {"22", {}},
        {"24", {}}, {"17", {}}, {"19", {}}, {"25", {}}, {"26", {}},
    };
    return e;
}

// The row as the writes so far leave it, and the writes in order.
struct Linha {
    QVariantMap valores;
    std::vector<Escrita> escritas;
    void poe(const QString& coluna, const QVariant& valor)
    {
        valores.insert(coluna, valor);
        escritas.push_back({coluna, valor});
    }
    void aplica(const W& w, bool novaLinha)
    {
        for (const EscritaEscolha& e : w)
            if (!e.soNovaLinha || novaLinha) poe(QString::fromLatin1(e.coluna), e.valor);
    }
    QVariant operator[](const char* c) const { return valores.value(QString::fromLatin1(c)); }
};

} // namespace

const QString kAvisoContaSantander =
    u"Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!"_s;
const QString kTituloContaSantander = u".:: Somente Transferência Bancária ::."_s;
const QString kAvisoObservacaoPagfor =
    u"Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.\r\nPor Favor verificar."_s;

const std::vector<Escolhedor>& Escolhedores()
{
    static const std::vector<Escolhedor> t = {Santander(), Real(), Unibanco(), Citibank(), Itau(), Bradesco240()};
    return t;
}

const Escolhedor* EscolhedorDe(Pagina pagina)
{
    for (const Escolhedor& e : Escolhedores())
        if (e.pagina == pagina) return &e;
    return nullptr;
}

DecisaoEscolha Escolhe(const Escolhedor& escolhedor, const EntradaEscolha& entrada, const BancoDoFornecedor& bancoDoFornecedor,
                       const ChaveDoFornecedor& chaveDoFornecedor)
{
    DecisaoEscolha d;
    if (entrada.item < 0 || size_t(entrada.item) >= escolhedor.itens.size()) return d;
    const ItemEscolha& item = escolhedor.itens[size_t(entrada.item)];
    const bool nova = entrada.novaLinha;
    Linha l{entrada.linha, {}};
    l.aplica(escolhedor.cabeca, nova);
    // Leaving the first Santander item (which forces bank 33) brings back the supplier's own bank.
    if (escolhedor.releBancoFornecedor && entrada.edicao && entrada.item != 0 &&
        l["CODIGO_BANCO_MODALIDADE"].toDouble() == BancoDaPagina(escolhedor.pagina) && bancoDoFornecedor)
        if (const auto b = bancoDoFornecedor()) {
            l.poe(u"CODIGO_BANCO_FORNECEDOR"_s, b->codigo);
            l.poe(u"BANCO_CREDITO"_s, b->nome);
        }
    l.poe(u"MODALIDADE_PAGAMENTO"_s, QString::fromLatin1(item.codigo));
    l.aplica(item.escritas, nova);
    const Elemento pix = Elemento::SubPIX;
    switch (item.especial) {
    case Especial::Nenhum: break;
    case Especial::ContaSantander:
        l.poe(u"CODIGO_COMPENSACAO"_s, u"000"_s);
        if (Vazio(l["CODIGO_BANCO_FORNECEDOR"]) || l["CODIGO_BANCO_FORNECEDOR"].toDouble() != 33) {
            d.mensagens.push_back({kAvisoContaSantander, kTituloContaSantander, false});
            l.poe(u"CODIGO_BANCO_FORNECEDOR"_s, 33);
        }
        break;
    case Especial::FgtsReal:
        if (nova) {
            l.poe(u"FINALIDADE_DOC"_s, u"22"_s);
            if (l["PAGAMENTO_FGTS"].toInt() == 0) l.poe(u"FINALIDADE_DOC"_s, u"98"_s);
        }
        break;
    case Especial::PixTransferencia: {
        const bool semChave = Vazio(l["CHAVE_PIX"]), semTipo = Vazio(l["TIPO_CHAVE"]);
        if ((semChave || semTipo) && chaveDoFornecedor) {
            const ChaveFornecedor c = chaveDoFornecedor();
            if (semChave) l.poe(u"CHAVE_PIX"_s, c.chave);
            if (semTipo) l.poe(u"TIPO_CHAVE"_s, c.tipo);
        }
        d.subPaginaAtiva = pix;
        l.aplica(W{Nulo("CODIGO_BANCO_FORNECEDOR"), Nulo("BANCO_CREDITO")} + kConta + W{Nulo("PIX_QRCODE")}, nova);
        break;
    }
    case Especial::PixQrCode:
        d.subPaginaAtiva = pix;
        l.aplica(W{Nulo("CODIGO_BANCO_FORNECEDOR"), Nulo("BANCO_CREDITO")} + kConta + W{Nulo("TIPO_CHAVE"), Nulo("CHAVE_PIX")}, nova);
        break;
    }
    if (escolhedor.inssSalvo16 && l["MODALIDADE_PAGAMENTO"].toString() != u"16") l.aplica(kInss, nova);
    if (escolhedor.favorecidoVazio && entrada.item >= escolhedor.favorecidoVazio->first &&
        entrada.item <= escolhedor.favorecidoVazio->second)
        l.aplica({Vazia("RAZAO_SOCIAL_FAVORECIDO"), Vazia("TIPO_PESSOA_FAVORECIDO")}, nova);
    if (escolhedor.abaContaSemPix)
        d.abaConta = item.especial != Especial::PixTransferencia && item.especial != Especial::PixQrCode;
    if (escolhedor.avisaObservacao && !item.observacaoPermitida && !entrada.observacaoPagfor.isEmpty())
        d.mensagens.push_back({kAvisoObservacaoPagfor, {}, true});
    d.escritas = std::move(l.escritas);
    return d;
}

const std::vector<MembroLeiaute> kLeiautesBoleto = {
    {Pagina::Hsbc, {Pagina::Hsbc}},
    {Pagina::Brasil, {Pagina::Brasil}},
    {Pagina::Real, {Pagina::Real}},
    {Pagina::Unibanco, {Pagina::Unibanco}},
    {Pagina::Citibank, {Pagina::Citibank}},
    {Pagina::Itau, {Pagina::Itau}},
    {Pagina::Santander, {Pagina::Santander}},
    {Pagina::Banrisul, {Pagina::Banrisul}},
    {Pagina::Safra, {Pagina::Safra}},
    {Pagina::Sofisa, {Pagina::Sofisa}},
    {Pagina::Sicoob, {Pagina::Sicoob}},
    {Pagina::Bradesco240, {Pagina::Itau, Pagina::Bradesco240}},
};

const MembroLeiaute* LeiauteDe(Pagina pagina)
{
    for (const MembroLeiaute& m : kLeiautesBoleto)
        if (m.pagina == pagina) return &m;
    return nullptr;
}

QString LegendaLeiaute(int indice) { return indice == 1 ? u"Linha Digitável"_s : u"Código de Barra"_s; }

const std::vector<MembroMarcaFgts> kMarcasFgts = {
    {Pagina::Brasil, "chkPagamentoFgtsBB"},
    {Pagina::Real, "chkPagamentoFgtsReal"},
    {Pagina::Sicoob, "CkBPgtoFGTSSicoob"},
    {Pagina::Sofisa, "cxDBCheckBox1"},
    {Pagina::Banrisul, "cxDBCheckBox2"},
};

const MembroMarcaFgts* MarcaFgtsDe(Pagina pagina)
{
    for (const MembroMarcaFgts& m : kMarcasFgts)
        if (m.pagina == pagina) return &m;
    return nullptr;
}

DecisaoFgts MarcaFgts(bool edicao, bool novaLinha, const QVariant& pagamentoFgts)
{
    DecisaoFgts d;
    if (!edicao) return d;
    if (novaLinha && pagamentoFgts.toInt() == 1) d.escritas.push_back({u"TIPO_CONTRIBUINTE"_s, 2});
    d.arranja = true;
    return d;
}

int TamanhoChavePix(const QString& tipoChave)
{
    const QString t = tipoChave.trimmed();
    if (t == u"01" || t == u"03") return 14;
    if (t == u"02") return 77;
    return 36;
}

} // namespace tulva::payables::modality
