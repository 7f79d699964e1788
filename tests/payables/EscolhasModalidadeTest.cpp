// The fixed-list modality choosers as tables, without a database: every item of every chooser on a
// new and on an edited row (its code that of the list and of the page's arrangement, the head's
// new-row writes only on a new row, the tail's), and the items the pages treat apart.
#include "payables/modality/EscolhasModalidade.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tulva::payables::modality;
using namespace Qt::StringLiterals;

namespace {

// A row of the page's paying bank with a supplier bank, an account, a key and a payment code.
QVariantMap Linha(Pagina p)
{
    return {{u"CODIGO_BANCO_MODALIDADE"_s, BancoDaPagina(p)}, {u"MODALIDADE_PAGAMENTO"_s, u"01"_s},
            {u"CODIGO_BANCO_FORNECEDOR"_s, 237},              {u"BANCO_CREDITO"_s, u"BRADESCO"_s},
            {u"CODIGO_AGENCIA_FORNECEDOR"_s, u"1234"_s},      {u"CONTA_CORRENTE_FORNECEDOR"_s, u"5678"_s},
            {u"DIGITO_CONTA_FORNECEDOR"_s, u"9"_s},           {u"CODIGO_PARAMETRO_PAG_INSS"_s, 2100},
            {u"ID_PARAMETRO_PAGAMENTO_INSS"_s, 7},            {u"RAZAO_SOCIAL_FAVORECIDO"_s, u"FRIGORIFICO SUL"_s},
            {u"TIPO_PESSOA_FAVORECIDO"_s, u"J"_s},            {u"CODIGO_FILIAL"_s, u"012"_s},
            {u"PAGAMENTO_FGTS"_s, 0},                         {u"PIX_QRCODE"_s, u"000201"_s}};
}

EntradaEscolha Entrada(Pagina p, int item, bool nova, QVariantMap linha = {})
{
    EntradaEscolha e;
    e.item = item;
    e.novaLinha = nova;
    e.edicao = true;
    e.linha = linha.isEmpty() ? Linha(p) : linha;
    return e;
}

std::optional<BancoCredito> Supplier() { return BancoCredito{237, u"BRADESCO"_s}; }
ChaveFornecedor Chave() { return {u"FORNECEDOR@EXEMPLO.COM.BR"_s, u"02"_s}; }

DecisaoEscolha Choose(Pagina p, int item, bool nova, QVariantMap linha = {}, QString observacao = {})
{
    EntradaEscolha e = Entrada(p, item, nova, std::move(linha));
    e.observacaoPagfor = std::move(observacao);
    return Escolhe(*EscolhedorDe(p), e, Supplier, Chave);
}

// The row after the decision.
QVariantMap Depois(const EntradaEscolha& e, const DecisaoEscolha& d) { return AplicaEscritas(e.linha, d.escritas); }

bool Escreve(const DecisaoEscolha& d, const char* coluna)
{
    for (const Escrita& e : d.escritas)
        if (e.coluna == QLatin1StringView(coluna)) return true;
    return false;
}

} // namespace

// Every item writes the code its list shows, and the page's arrangement knows that code; the new-row
// writes of the head come only on a new row; a position outside the list writes nothing.
TEST(EscolhasModalidade, EveryItemWritesItsListsCodeAndHandsOverAKnownCode)
{
    ASSERT_EQ(Escolhedores().size(), 6u);
    for (const Escolhedor& c : Escolhedores()) {
        SCOPED_TRACE(LegendaPagina(c.pagina).toStdString());
        const QString leiaute = c.pagina == Pagina::Bradesco240 ? QString::fromLatin1(kLeiauteCnab240) : QString();
        const Codigos& lista = Modalidades(BancoDaPagina(c.pagina), leiaute);
        ASSERT_EQ(c.itens.size(), lista.size());
        for (int i = 0; i < int(lista.size()); ++i) {
            SCOPED_TRACE(lista[size_t(i)].texto.toStdString());
            for (bool nova : {true, false}) {
                const EntradaEscolha e = Entrada(c.pagina, i, nova);
                const DecisaoEscolha d = Escolhe(c, e, Supplier, Chave);
                const QVariantMap depois = Depois(e, d);
                EXPECT_EQ(depois.value(u"MODALIDADE_PAGAMENTO"_s).toString(), lista[size_t(i)].codigo);
                // The head's person type only on a new row (Real's taxes empty it again in the tail).
                const bool pessoaNaCabeca = c.pagina != Pagina::Santander;
                const bool favorecidoVazio = c.favorecidoVazio && i >= c.favorecidoVazio->first && i <= c.favorecidoVazio->second;
                if (pessoaNaCabeca && !favorecidoVazio) {
                    EXPECT_EQ(depois.value(u"TIPO_PESSOA_FAVORECIDO"_s).toString(), nova ? u"F"_s : u"J"_s);
                }
                if (favorecidoVazio) {
                    EXPECT_EQ(depois.value(u"RAZAO_SOCIAL_FAVORECIDO"_s).toString(), u""_s);
                    EXPECT_EQ(depois.value(u"TIPO_PESSOA_FAVORECIDO"_s).toString(), u""_s);
                } else {
                    EXPECT_EQ(depois.value(u"RAZAO_SOCIAL_FAVORECIDO"_s).toString(), u"FRIGORIFICO SUL"_s);
                }
                // The payment code stays only where the tails keep it for "16" (Unibanco, Real
                // and Citibank clear it in the head, Santander for any code but "16").
                const bool inss = !depois.value(u"CODIGO_PARAMETRO_PAG_INSS"_s).isNull();
                EXPECT_EQ(inss, lista[size_t(i)].codigo == u"16" && c.pagina != Pagina::Real && c.pagina != Pagina::Unibanco &&
                                     c.pagina != Pagina::Citibank && c.pagina != Pagina::Santander)
                    << "Santander's head clears it before any item";
                EntradaDespacho despacho;
                despacho.linha = depois;
                despacho.novaLinha = nova;
                despacho.leiautePagfor = leiaute;
                // Bradesco CNAB 240's list offers codes the page has no sub-page for: those leave
                // the sub-pages as they are.
                static const QStringList semSubPagina = {u"99"_s, u"50"_s, u"71"_s, u"72"_s, u"40"_s, u"73"_s, u"70"_s,
                                                          u"20"_s, u"44"_s, u"21"_s, u"23"_s, u"24"_s, u"26"_s};
                EXPECT_EQ(MostraFormaLancamento(despacho).listado,
                          c.pagina != Pagina::Bradesco240 || !semSubPagina.contains(lista[size_t(i)].codigo));
            }
        }
        EXPECT_TRUE(Escolhe(c, Entrada(c.pagina, int(lista.size()), true), Supplier, Chave).escritas.empty());
        EXPECT_TRUE(Escolhe(c, Entrada(c.pagina, -1, true), Supplier, Chave).escritas.empty());
    }
}

// The items' own writes, as a table: page, item, row state, the column and its value after the
// choice (an invalid value: Null).
TEST(EscolhasModalidade, TheItemsOwnWrites)
{
    struct Caso {
        Pagina pagina;
        int item;
        bool nova;
        const char* coluna;
        QVariant valor;
    };
    const QVariant nulo;
    const Caso casos[] = {
        {Pagina::Santander, 1, true, "CODIGO_COMPENSACAO", u"700"_s},
        {Pagina::Santander, 1, true, "FINALIDADE_DOC", u"20"_s},
        {Pagina::Santander, 1, false, "FINALIDADE_DOC", nulo},
        {Pagina::Santander, 3, false, "CONTA_CORRENTE_FORNECEDOR", nulo},
        {Pagina::Santander, 5, false, "CODIGO_PARAMETRO_PAG_INSS", nulo},
        {Pagina::Real, 0, false, "CODIGO_BANCO_FORNECEDOR", 356},
        {Pagina::Real, 0, true, "TIPO_CONTRIBUINTE", nulo},
        {Pagina::Real, 1, false, "CONTA_CORRENTE_FORNECEDOR", u""_s},
        {Pagina::Real, 3, false, "CODIGO_BANCO_FORNECEDOR", 356},
        {Pagina::Real, 5, true, "FINALIDADE_DOC", u"22"_s},
        {Pagina::Real, 5, false, "FINALIDADE_DOC", nulo},
        {Pagina::Real, 7, true, "CODIGO_RECEITA_TRIBUTO", u"6106"_s},
        {Pagina::Real, 7, false, "CODIGO_RECEITA_TRIBUTO", nulo},
        {Pagina::Real, 13, false, "FINALIDADE_DOC", u"22"_s},
        {Pagina::Real, 14, false, "NUMERO_PARCELA_NOTIFICACAO", u"5"_s},
        {Pagina::Real, 15, false, "FINALIDADE_DOC", u"98"_s},
        {Pagina::Real, 17, false, "RAZAO_SOCIAL_FAVORECIDO", u"FRIGORIFICO SUL"_s},
        {Pagina::Real, 2, true, "TIPO_CONTRIBUINTE", nulo},
        {Pagina::Real, 8, true, "TIPO_CONTRIBUINTE", 2},
        {Pagina::Unibanco, 0, true, "FINALIDADE_DOC", u"2"_s},
        {Pagina::Unibanco, 0, false, "FINALIDADE_DOC", nulo},
        {Pagina::Unibanco, 0, true, "CODIGO_COMPENSACAO", u"5"_s},
        {Pagina::Unibanco, 0, false, "CODIGO_BANCO_FORNECEDOR", 237},
        {Pagina::Unibanco, 1, false, "CODIGO_BANCO_FORNECEDOR", 409},
        {Pagina::Unibanco, 2, false, "CODIGO_BANCO_FORNECEDOR", 409},
        {Pagina::Unibanco, 2, false, "FINALIDADE_DOC", u""_s},
        {Pagina::Unibanco, 3, true, "FINALIDADE_DOC", u"7"_s},
        {Pagina::Unibanco, 3, false, "CODIGO_BANCO_FORNECEDOR", 409},
        {Pagina::Unibanco, 5, false, "FINALIDADE_DOC", u"9"_s},
        {Pagina::Unibanco, 6, true, "CODIGO_RECEITA_TRIBUTO", u"6106"_s},
        {Pagina::Unibanco, 7, false, "TIPO_CONTRIBUINTE", u"1"_s},
        {Pagina::Unibanco, 8, false, "FINALIDADE_DOC", u"6"_s},
        {Pagina::Citibank, 0, false, "CODIGO_FILIAL", nulo},
        {Pagina::Citibank, 2, false, "CODIGO_FILIAL", u"012"_s},
        {Pagina::Citibank, 4, false, "CODIGO_FILIAL", nulo},
        {Pagina::Citibank, 2, false, "FINALIDADE_DOC", nulo},
        {Pagina::Itau, 1, false, "CODIGO_AGENCIA_FORNECEDOR", nulo},
        {Pagina::Itau, 6, false, "CONTA_CORRENTE_FORNECEDOR", nulo},
        {Pagina::Itau, 0, false, "CONTA_CORRENTE_FORNECEDOR", u"5678"_s},
        {Pagina::Itau, 8, false, "CODIGO_PARAMETRO_PAG_INSS", 2100},
        {Pagina::Itau, 9, false, "CODIGO_PARAMETRO_PAG_INSS", nulo},
        {Pagina::Itau, 0, true, "FINALIDADE_DOC", u"20"_s},
        {Pagina::Bradesco240, 2, false, "CONTA_CORRENTE_FORNECEDOR", nulo},
        {Pagina::Bradesco240, 3, true, "FINALIDADE_DOC", u"01"_s},
        {Pagina::Bradesco240, 31, false, "MODALIDADE_PAGAMENTO", u"25"_s},
        {Pagina::Bradesco240, 12, false, "MODALIDADE_PAGAMENTO", u"30"_s},
        {Pagina::Bradesco240, 22, false, "CODIGO_PARAMETRO_PAG_INSS", 2100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << LegendaPagina(c.pagina).toStdString() << " item " << c.item << (c.nova ? " new" : " edited")
                                        << " " << c.coluna);
        const EntradaEscolha e = Entrada(c.pagina, c.item, c.nova);
        const QVariant v = Depois(e, Escolhe(*EscolhedorDe(c.pagina), e, Supplier, Chave)).value(QString::fromLatin1(c.coluna));
        EXPECT_EQ(v.isNull(), c.valor.isNull()) << v.toString().toStdString();
        if (!c.valor.isNull()) {
            EXPECT_EQ(v.toString(), c.valor.toString());
        }
    }
}

// Santander: the first item forces bank 33 with its box (none when the bank is 33 already); any
// other item on an edited row brings the supplier's bank back; the remark warning leaves the choice.
TEST(EscolhasModalidade, SantandersSupplierBankAndRemark)
{
    DecisaoEscolha d = Choose(Pagina::Santander, 0, true);
    ASSERT_EQ(d.mensagens.size(), 1u);
    EXPECT_EQ(d.mensagens[0].texto, kAvisoContaSantander);
    EXPECT_EQ(d.mensagens[0].titulo, kTituloContaSantander);
    EXPECT_FALSE(d.mensagens[0].advertencia);
    QVariantMap depois = AplicaEscritas(Linha(Pagina::Santander), d.escritas);
    EXPECT_EQ(depois.value(u"CODIGO_BANCO_FORNECEDOR"_s).toInt(), 33);
    EXPECT_EQ(depois.value(u"CODIGO_COMPENSACAO"_s).toString(), u"000"_s);
    QVariantMap em33 = Linha(Pagina::Santander);
    em33.insert(u"CODIGO_BANCO_FORNECEDOR"_s, 33);
    EXPECT_TRUE(Choose(Pagina::Santander, 0, true, em33).mensagens.empty());

    // The first item reads nothing; the others read the supplier's bank on an edited row only.
    int leituras = 0;
    const auto conta = [&]() -> std::optional<BancoCredito> {
        ++leituras;
        return BancoCredito{341, u"ITAU"_s};
    };
    EntradaEscolha e = Entrada(Pagina::Santander, 0, false, em33);
    Escolhe(*EscolhedorDe(Pagina::Santander), e, conta, Chave);
    EXPECT_EQ(leituras, 0);
    e.item = 1;
    d = Escolhe(*EscolhedorDe(Pagina::Santander), e, conta, Chave);
    EXPECT_EQ(leituras, 1);
    depois = AplicaEscritas(em33, d.escritas);
    EXPECT_EQ(depois.value(u"CODIGO_BANCO_FORNECEDOR"_s).toInt(), 341);
    EXPECT_EQ(depois.value(u"BANCO_CREDITO"_s).toString(), u"ITAU"_s);
    e.edicao = false;
    Escolhe(*EscolhedorDe(Pagina::Santander), e, conta, Chave);
    EXPECT_EQ(leituras, 1);
    // No row found: the bank stays.
    e.edicao = true;
    d = Escolhe(*EscolhedorDe(Pagina::Santander), e, [] { return std::optional<BancoCredito>(); }, Chave);
    EXPECT_FALSE(Escreve(d, "CODIGO_BANCO_FORNECEDOR"));

    // The remark: warned for the items that may not carry it, the code written all the same.
    for (int item = 0; item < 18; ++item) {
        d = Choose(Pagina::Santander, item, false, em33, u"PAGAR NA DATA"_s);
        const bool permitido = item <= 3 || item == 8;
        EXPECT_EQ(d.mensagens.size(), permitido ? 0u : 1u) << item;
        if (!permitido) {
            EXPECT_TRUE(d.mensagens.back().advertencia);
        }
        EXPECT_TRUE(Escreve(d, "MODALIDADE_PAGAMENTO"));
    }
}

// Real's bills item: a new row's purpose by the FGTS mark; an edited row keeps its purpose.
TEST(EscolhasModalidade, RealsBillsPurposeFollowsTheFgtsMark)
{
    for (int fgts : {0, 1})
        for (bool nova : {true, false}) {
            QVariantMap l = Linha(Pagina::Real);
            l.insert(u"PAGAMENTO_FGTS"_s, fgts);
            l.insert(u"FINALIDADE_DOC"_s, u"10"_s);
            const QVariantMap depois = AplicaEscritas(l, Choose(Pagina::Real, 4, nova, l).escritas);
            EXPECT_EQ(depois.value(u"FINALIDADE_DOC"_s).toString(), !nova ? u"10"_s : fgts ? u"22"_s : u"98"_s) << fgts << nova;
        }
}

// The PIX items of Itaú and Bradesco CNAB 240: the transfer takes the supplier's key and type into
// empty fields only, the QR code clears them; both make the PIX sub-page active and clear the bank
// and the account; Itaú hides its account tab for them alone.
TEST(EscolhasModalidade, PixItemsShareOneRoutine)
{
    struct Caso {
        Pagina pagina;
        int transferencia, qrCode;
    };
    for (const Caso& c : {Caso{Pagina::Itau, 21, 22}, Caso{Pagina::Bradesco240, 18, 17}}) {
        SCOPED_TRACE(LegendaPagina(c.pagina).toStdString());
        DecisaoEscolha d = Choose(c.pagina, c.transferencia, false);
        QVariantMap depois = AplicaEscritas(Linha(c.pagina), d.escritas);
        EXPECT_EQ(d.subPaginaAtiva, Elemento::SubPIX);
        EXPECT_EQ(depois.value(u"CHAVE_PIX"_s).toString(), u"FORNECEDOR@EXEMPLO.COM.BR"_s);
        EXPECT_EQ(depois.value(u"TIPO_CHAVE"_s).toString(), u"02"_s);
        for (const char* col : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                                "DIGITO_CONTA_FORNECEDOR", "PIX_QRCODE"})
            EXPECT_TRUE(depois.value(QString::fromLatin1(col)).isNull()) << col;
        // A key already typed stays, and its type too.
        QVariantMap comChave = Linha(c.pagina);
        comChave.insert(u"CHAVE_PIX"_s, u"+5551999999999"_s);
        comChave.insert(u"TIPO_CHAVE"_s, u"01"_s);
        depois = AplicaEscritas(comChave, Choose(c.pagina, c.transferencia, false, comChave).escritas);
        EXPECT_EQ(depois.value(u"CHAVE_PIX"_s).toString(), u"+5551999999999"_s);
        EXPECT_EQ(depois.value(u"TIPO_CHAVE"_s).toString(), u"01"_s);
        d = Choose(c.pagina, c.qrCode, false, comChave);
        depois = AplicaEscritas(comChave, d.escritas);
        EXPECT_EQ(d.subPaginaAtiva, Elemento::SubPIX);
        EXPECT_TRUE(depois.value(u"CHAVE_PIX"_s).isNull());
        EXPECT_TRUE(depois.value(u"TIPO_CHAVE"_s).isNull());
        EXPECT_TRUE(depois.value(u"CODIGO_BANCO_FORNECEDOR"_s).isNull());
        EXPECT_EQ(depois.value(u"PIX_QRCODE"_s).toString(), u"000201"_s);
        if (c.pagina == Pagina::Itau) {
            EXPECT_EQ(depois.value(u"FINALIDADE_DOC"_s).toString(), u"20"_s);
            for (int item = 0; item < 23; ++item)
                EXPECT_EQ(Choose(c.pagina, item, false).abaConta, std::optional<bool>(item < 21)) << item;
        } else {
            EXPECT_FALSE(Choose(c.pagina, 0, false).abaConta.has_value());
        }
        EXPECT_EQ(Choose(c.pagina, 0, false).subPaginaAtiva, Elemento::PaginaBanco);
    }
}

// The page switches: every page with a "Tipo Lay-Out" group but Bradesco PAGFOR's is a member
// captioning its own label (Bradesco CNAB 240 also the Itaú page's); the FGTS mark; the key lengths.
TEST(EscolhasModalidade, PageSwitchMembers)
{
    for (Pagina p : PaginasComModalidade()) {
        SCOPED_TRACE(LegendaPagina(p).toStdString());
        const MembroLeiaute* m = LeiauteDe(p);
        ASSERT_EQ(m != nullptr, p != Pagina::BradescoPagfor);
        if (!m) continue;
        EXPECT_NE(std::find(m->rotulos.begin(), m->rotulos.end(), p), m->rotulos.end());
        EXPECT_EQ(m->rotulos.size(), p == Pagina::Bradesco240 ? 2u : 1u);
        for (Pagina r : m->rotulos) EXPECT_FALSE(NomeElemento(r, Elemento::RotuloCodigoBarra).isEmpty());
    }
    // The marks: the títulos sub-pages' two carry the pages' element names.
    ASSERT_EQ(kMarcasFgts.size(), 5u);
    for (Pagina p : {Pagina::Brasil, Pagina::Real})
        EXPECT_EQ(QString::fromLatin1(MarcaFgtsDe(p)->marca), NomeElemento(p, Elemento::MarcaFgts));
    EXPECT_EQ(MarcaFgtsDe(Pagina::Itau), nullptr);
    EXPECT_EQ(LegendaLeiaute(0), u"Código de Barra"_s);
    EXPECT_EQ(LegendaLeiaute(1), u"Linha Digitável"_s);

    struct Fgts {
        bool edicao, nova;
        int marca;
        bool arranja, contribuinte;
    };
    for (const Fgts& c : {Fgts{false, false, 1, false, false}, Fgts{false, true, 1, false, false}, Fgts{true, true, 1, true, true},
                          Fgts{true, true, 0, true, false}, Fgts{true, false, 1, true, false}}) {
        const DecisaoFgts d = MarcaFgts(c.edicao, c.nova, c.marca);
        EXPECT_EQ(d.arranja, c.arranja);
        ASSERT_EQ(d.escritas.size(), c.contribuinte ? 1u : 0u);
        if (c.contribuinte) {
            EXPECT_EQ(d.escritas[0].coluna, u"TIPO_CONTRIBUINTE"_s);
            EXPECT_EQ(d.escritas[0].valor.toInt(), 2);
        }
    }
    for (const auto& [tipo, tamanho] : std::vector<std::pair<QString, int>>{{u"01"_s, 14}, {u"02"_s, 77}, {u"03"_s, 14}, {u"04"_s, 36}, {{}, 36}})
        EXPECT_EQ(TamanhoChavePix(tipo), tamanho) << tipo.toStdString();
}
