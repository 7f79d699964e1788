// The trip document of a load on real PostgreSQL, seed "monitoramento": the golden ImportarViagem
// and CancelarViagem requests of load 7710 read back against the values the seed's rows give and
// checked against the catalogue's schemas; the transshipment scope, the deliveries by place and by
// customer, the one-decimal sums, an item without batches, a note of 300 lines, the expiry days,
// a load without authorised notes and a series that is no number.
#include "integrations/trip_monitoring/Catalogo.h"
#include "integrations/trip_monitoring/MontaViagem.h"

#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "soap/Writer.h"
#include "support/EsquemaSoap.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QScopeGuard>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <ctime>
#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace tulva;
using namespace tulva::integrations::trip_monitoring;

namespace {

QString Golden(const QString& nome) { return QStringLiteral(TULVA_GOLDEN_MONITORAMENTO "/") + nome; }

// The golden text; remade from `feito` with TULVA_UPDATE_GOLDEN=1.
QByteArray LeGolden(const QString& nome, const QByteArray& feito)
{
    QFile arquivo(Golden(nome));
    if (qEnvironmentVariableIntValue("TULVA_UPDATE_GOLDEN") == 1 && arquivo.open(QIODevice::WriteOnly)) {
        arquivo.write(feito);
        arquivo.close();
    }
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    return arquivo.readAll();
}

const soap::PortType& PortaSoap() { return *Catalogo().port(u"SiviraFullWebServiceSoap"); }

const test::EsquemasSoap& Esquemas()
{
    static const test::EsquemasSoap e(Catalogo(), QStringLiteral("SiviraFullWebServiceSoap"));
    return e;
}

// An XML text read as paths ("Viagem/Entregas/Entrega[2]/Codigo") to their texts, by local name,
// every element of the namespace given below the element named `de`; "(nil)" for a nil one.
class Leitura {
public:
    Leitura(const QByteArray& xml, const char* de, const QString& ns)
    {
        doc_ = xmlReadMemory(xml.constData(), int(xml.size()), "golden.xml", nullptr, XML_PARSE_NONET);
        if (!doc_) return;
        xmlNode* raiz = xmlDocGetRootElement(doc_);
        if (xmlNode* op = procura(raiz, de)) le(op, {}, ns);
    }
    ~Leitura() { xmlFreeDoc(doc_); }
    bool lido() const { return !valores_.isEmpty(); }
    QString operator[](const QString& caminho) const { return valores_.value(caminho, QStringLiteral("(absent)")); }
    int conta(const QString& prefixo) const
    {
        int n = 0;
        for (auto it = valores_.cbegin(); it != valores_.cend(); ++it)
            if (it.key().startsWith(prefixo)) ++n;
        return n;
    }
    QStringList foraDoNamespace() const { return fora_; }

private:
    static xmlNode* procura(xmlNode* no, const char* nome)
    {
        for (xmlNode* c = no; c; c = c->next) {
            if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST nome) == 0) return c;
            if (xmlNode* d = procura(c->children, nome)) return d;
        }
        return nullptr;
    }
    void le(xmlNode* no, const QString& caminho, const QString& ns)
    {
        QHash<QString, int> vistos;
        for (xmlNode* c = no->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            const QString nome = QString::fromUtf8(reinterpret_cast<const char*>(c->name));
            const int k = ++vistos[nome];
            QString aqui = (caminho.isEmpty() ? QString() : caminho + u'/') + nome;
            if (nome == u"Entrega" || nome == u"NotaFiscal" || nome == u"Item") aqui += QStringLiteral("[%1]").arg(k);
            if (!c->ns || QString::fromUtf8(reinterpret_cast<const char*>(c->ns->href)) != ns) fora_ << aqui;
            bool temFilho = false;
            for (xmlNode* f = c->children; f; f = f->next) temFilho = temFilho || f->type == XML_ELEMENT_NODE;
            if (temFilho) {
                le(c, aqui, ns);
                continue;
            }
            xmlChar* nil = xmlGetNsProp(c, BAD_CAST "nil", BAD_CAST "http://www.w3.org/2001/XMLSchema-instance");
            xmlChar* texto = xmlNodeGetContent(c);
            valores_.insert(aqui, nil ? QStringLiteral("(nil)") : QString::fromUtf8(reinterpret_cast<const char*>(texto)));
            xmlFree(nil);
            xmlFree(texto);
        }
    }
    xmlDocPtr doc_ = nullptr;
    QHash<QString, QString> valores_;
    QStringList fora_;
};

class MontaViagem : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco_ = test::TestDatabase::instance().connect().release();
        frame::PreparaSessao(*banco_, 77);
        test::SemeiaSeFaltar(*banco_, "monitoramento", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 7710"));
    }
    static void TearDownTestSuite()
    {
        delete banco_;
        banco_ = nullptr;
    }
    platform::Connection& banco() { return *banco_; }

    // The load's request as the sender writes it (its login, a placeholder password).
    std::unique_ptr<soap::Value> pedido(double romaneio)
    {
        const soap::Operation& op = *PortaSoap().operation(u"ImportarViagem");
        auto a = std::make_unique<soap::Value>(*op.request);
        a->setText(u"Login", QStringLiteral("monitor77"));
        a->setText(u"Senha", QStringLiteral("SENHA"));
        MontaViagemMonitoramento(banco(), a->newContract(u"Viagem"), romaneio);
        return a;
    }
    QByteArray escrito(const soap::Value& argumentos, const char* operacao = "ImportarViagem")
    {
        return soap::WriteRequest(PortaSoap(), *PortaSoap().operation(QString::fromLatin1(operacao)), argumentos,
                                  platform::SoapVersion::Soap11);
    }

    static platform::Connection* banco_;
};

platform::Connection* MontaViagem::banco_ = nullptr;

const soap::Value& Entrega(const soap::Value& viagem, int i) { return *viagem.list(u"Entregas")->contract(i); }
const soap::Value& Nota(const soap::Value& entrega, int i) { return *entrega.list(u"NotasFiscais")->contract(i); }

QString Dec(const soap::Value& v, const char16_t* membro)
{
    const std::optional<soap::Decimal> d = v.decimal(membro);
    return d ? d->text() : QStringLiteral("(none)");
}

} // namespace

// Load 7710's ImportarViagem: the golden request (the writer's text laid out one element a line)
// passes the schema check and reads back, element by element, as the seed's rows give it: the
// trip's header, the delivery of place 7 (notes 770101 and 770103 of 10.04 each: 20.1; gross
// 100.5 + 20.25 = 120.75: 120.8) before customer 7701's own (note 770102), the latest delivery
// date of the load's orders on both, each note's own delivery's, the items' batches (made
// 27/02/2026 08:00 at the earliest, 10 + 12 kg with tare 1.5: 23.5 gross; no expiry: nil, 0 days),
// the line of a product the order has no item of (0 gross, nil dates) and the item shipped by
// gross weight without batches (41.5). The cancelled order's and the pending note are not there.
TEST_F(MontaViagem, TheFixtureLoadsRequestsAreTheGoldenOnesAndReadAsTheRowsGiveThem)
{
    const std::unique_ptr<soap::Value> a = pedido(7710);
    const QByteArray texto = escrito(*a);
    EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
    const QByteArray golden = LeGolden(QStringLiteral("importar-viagem.xml"), test::FormataXml(texto));
    EXPECT_EQ(test::FormataXml(texto).toStdString(), golden.toStdString());
    EXPECT_EQ(Esquemas().erros(golden).toStdString(), "");

    const Leitura g(golden, "ImportarViagem", NamespaceServico());
    ASSERT_TRUE(g.lido());
    EXPECT_TRUE(g.foraDoNamespace().isEmpty()) << g.foraDoNamespace().join(u' ').toStdString();
    const std::pair<const char*, const char*> esperados[] = {
        {"Login", "monitor77"},
        {"Viagem/Identificador", "7710"},
        {"Viagem/EstimativaInicio", "2026-03-20T07:00:00Z"},
        {"Viagem/EstimativaFim", "2026-03-20T07:00:00Z"},
        {"Viagem/IdCliente", "0"},
        {"Viagem/IdTransportadora", "7701"},
        {"Viagem/CNPJUnidade", "11.222.333/0001-81"},
        {"Viagem/CodigoOrigem", "5003702"},
        {"Viagem/Origem", " "},
        {"Viagem/CodigoDestino", "7701"},
        {"Viagem/Destino", "Região Sul MS"},
        {"Viagem/TemperaturaMinima", "-18"},
        {"Viagem/TemperaturaMaxima", "4"},
        {"Viagem/Motorista", "João da Silva"},
        {"Viagem/Placa", "ABC1D23"},
        {"Viagem/FoneMotorista", "(67) 99999-7701"},
        {"Viagem/Tipo", "CARRETA"},
        {"Viagem/Peso", "12345.6780"},
        {"Viagem/Valor", "1254.6"},
        {"Viagem/Cubagem", "0"},
        {"Viagem/ViagemPrioritaria", "0"},
        {"Viagem/NumeroOrdemCarregamento", "(absent)"},
        {"Viagem/QtdCaixas", "0"},
        {"Viagem/PossuiOrdemEspecial", "false"},
        {"Viagem/InicioCarregamento", "(nil)"},
        {"Viagem/Entregas/Entrega[1]/Sequencia", "1"},
        {"Viagem/Entregas/Entrega[1]/Codigo", "LE-7"},
        {"Viagem/Entregas/Entrega[1]/Referencia", "Mercado Um Ltda"},
        {"Viagem/Entregas/Entrega[1]/Latitude", "-22.53600000"},
        {"Viagem/Entregas/Entrega[1]/Longitude", "-55.72550000"},
        {"Viagem/Entregas/Entrega[1]/EstimativaInicio", "2026-03-20T07:00:00Z"},
        {"Viagem/Entregas/Entrega[1]/Peso", "120.8"},
        {"Viagem/Entregas/Entrega[1]/Valor", "20.1"},
        {"Viagem/Entregas/Entrega[1]/Endereco", "Rua do Porto 700"},
        {"Viagem/Entregas/Entrega[1]/Bairro", "Porto"},
        {"Viagem/Entregas/Entrega[1]/Cidade", "Ponta Porã"},
        {"Viagem/Entregas/Entrega[1]/TipoCliente", "(absent)"},
        {"Viagem/Entregas/Entrega[1]/TempoEntrega", "0"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Numero", "770101"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Serie", "1"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/TipoOperacao", "E"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/EstimativaInicio", "2026-03-20T07:00:00Z"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Peso", "100.5000"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/PesoLiquido", "95.2500"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Valor", "10.04"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Observacoes", "Entregar pela manhã Carga <refrigerada> & lacrada"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/CodigoVendedor", "7701"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/NomeVendedor", "Carlos Representante"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/EmailVendedor", "carlos@exemplo.com.br"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/CodigoGerente", " "},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/IdVendedor", "(absent)"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/DivisaoEmpresarial", "1"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/NumeroPedido", "0"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/Sequencia", "1"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/Codigo", "77010"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/Descricao", "PICANHA BOVINA"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/Unidade", "QUILOGRAMA"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/Quantidade", "22.0000"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/ValorUnitario", "45.9000"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/PesoTotalBruto", "23.5000"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/PesoTotalLiquido", "22.0000"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/Lote", " "},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/FabricadoEm", "2026-02-27T08:00:00Z"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/ValidoAte", "(nil)"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/DiasValidade", "0"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[2]/Sequencia", "2"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[2]/Unidade", "CAIXA"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[2]/PesoTotalBruto", "0"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[2]/FabricadoEm", "(nil)"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[2]/Numero", "770103"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[2]/Serie", "2"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[2]/Observacoes", " Sem itens"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[2]/CodigoVendedor", "7702"},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[2]/NomeVendedor", ""},
        {"Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[2]/Itens", ""},
        {"Viagem/Entregas/Entrega[2]/Sequencia", "2"},
        {"Viagem/Entregas/Entrega[2]/Codigo", "33444555000181"},
        {"Viagem/Entregas/Entrega[2]/Latitude", "-22.22000000"},
        {"Viagem/Entregas/Entrega[2]/EstimativaFim", "2026-03-20T07:00:00Z"},
        {"Viagem/Entregas/Entrega[2]/Peso", "50.0"},
        {"Viagem/Entregas/Entrega[2]/Valor", "1234.6"},
        {"Viagem/Entregas/Entrega[2]/Endereco", "Avenida Marcelino Pires 1500"},
        {"Viagem/Entregas/Entrega[2]/Cidade", "Dourados"},
        {"Viagem/Entregas/Entrega[2]/NotasFiscais/NotaFiscal[1]/Numero", "770102"},
        {"Viagem/Entregas/Entrega[2]/NotasFiscais/NotaFiscal[1]/EstimativaInicio", "2026-03-18T06:30:00Z"},
        {"Viagem/Entregas/Entrega[2]/NotasFiscais/NotaFiscal[1]/Observacoes", " "},
        {"Viagem/Entregas/Entrega[2]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/PesoTotalBruto", "41.5000"},
        {"Viagem/Entregas/Entrega[2]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/ValidoAte", "(nil)"},
        {"Viagem/Entregas/Entrega[2]/NotasFiscais/NotaFiscal[1]/Itens/Item[1]/DiasValidade", "0"},
    };
    for (const auto& [caminho, valor] : esperados) EXPECT_EQ(g[QString::fromLatin1(caminho)].toStdString(), valor) << caminho;
    EXPECT_EQ(g.conta(QStringLiteral("Viagem/Entregas/Entrega[3]")), 0);
    EXPECT_EQ(g.conta(QStringLiteral("Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[3]")), 0);
    EXPECT_EQ(g.conta(QStringLiteral("Viagem/Entregas/Entrega[2]/NotasFiscais/NotaFiscal[2]")), 0);
    EXPECT_EQ(g.conta(QStringLiteral("Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Itens/Item[3]")), 0);

    // The cancellation of its trip: the load's number, no CNPJ, the company's anomaly.
    const soap::Operation& cancelar = *PortaSoap().operation(u"CancelarViagem");
    soap::Value c(*cancelar.request);
    c.setText(u"Login", QStringLiteral("monitor77"));
    c.setText(u"Senha", QStringLiteral("SENHA"));
    c.setInt(u"IdViagem", 9001);
    c.setText(u"Identificador", QStringLiteral("7710"));
    c.setText(u"Cnpj", QString());
    c.setText(u"Anomalia", QStringLiteral("15"));
    const QByteArray textoCancela = escrito(c, "CancelarViagem");
    EXPECT_EQ(Esquemas().erros(textoCancela).toStdString(), "");
    const QByteArray goldenCancela = LeGolden(QStringLiteral("cancelar-viagem.xml"), test::FormataXml(textoCancela));
    EXPECT_EQ(test::FormataXml(textoCancela).toStdString(), goldenCancela.toStdString());
    const Leitura gc(goldenCancela, "CancelarViagem", NamespaceServico());
    for (const auto& [caminho, valor] : {std::pair{"Login", "monitor77"}, std::pair{"IdViagem", "9001"}, std::pair{"Identificador", "7710"},
                                         std::pair{"Cnpj", ""}, std::pair{"Anomalia", "15"}})
        EXPECT_EQ(gc[QString::fromLatin1(caminho)].toStdString(), valor) << caminho;
}

// A load split into transshipment loads is sent with the deliveries and notes of those marked as
// its (7721, 7722) only: neither its own order nor that of a load of it not marked as split.
TEST_F(MontaViagem, ASplitLoadTakesTheNotesOfItsTransshipmentLoadsOnly)
{
    const std::unique_ptr<soap::Value> a = pedido(7720);
    const soap::Value& v = *a->contract(u"Viagem");
    ASSERT_EQ(v.list(u"Entregas")->size(), 2);
    QStringList notas;
    for (int i = 0; i < 2; ++i)
        for (qsizetype k = 0; k < Entrega(v, i).list(u"NotasFiscais")->size(); ++k) notas << Nota(Entrega(v, i), int(k)).text(u"Numero");
    EXPECT_EQ(notas, QStringList({QStringLiteral("772050"), QStringLiteral("772060")}));
    EXPECT_EQ(Entrega(v, 0).text(u"Codigo"), "55666777000181");
    EXPECT_EQ(Dec(Entrega(v, 1), u"Latitude"), "0") << "a customer without a position";
    EXPECT_EQ(Dec(v, u"Valor"), "300.0");
    EXPECT_EQ(*v.dateTime(u"EstimativaFim"), QDateTime(QDate(2026, 3, 22), QTime(9, 0), QTimeZone::utc()));
    EXPECT_EQ(Esquemas().erros(escrito(*a)).toStdString(), "");
}

// The place's delivery holds the notes of the orders naming the place only: a note of the same
// customer whose order names none goes to the customer's delivery, never to both.
TEST_F(MontaViagem, ANoteGoesToTheDeliveryOfItsOrdersPlaceOrCustomerOnly)
{
    const std::unique_ptr<soap::Value> a = pedido(7710);
    const soap::Value& v = *a->contract(u"Viagem");
    ASSERT_EQ(v.list(u"Entregas")->size(), 2);
    EXPECT_EQ(Entrega(v, 0).list(u"NotasFiscais")->size(), 2);
    EXPECT_EQ(Entrega(v, 1).list(u"NotasFiscais")->size(), 1);
    EXPECT_EQ(Nota(Entrega(v, 1), 0).text(u"Numero"), "770102");
    // The sums: each note once.
    EXPECT_EQ(Dec(Entrega(v, 0), u"Valor"), "20.1");
    EXPECT_EQ(Dec(v, u"Valor"), "1254.6");
}

// A note of 300 lines: its items numbered by row as one byte (the 256th 0, the 257th 1 again),
// all of them sent; the expiry days whole days from now, truncated, below zero once expired.
TEST_F(MontaViagem, ItemsAreNumberedAsOneByteAndExpiryDaysAreTruncated)
{
    platform::Transaction t(banco());
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario)
        SELECT 7800000 + n, 77102, 7701, 1, 1, 1 FROM generate_series(1, 298) AS n)"));
    banco().execute(QStringLiteral("UPDATE tulva_pcp.lote_entrada SET data_validade = localtimestamp(0) + interval '10 days 20 hours' "
                                   "WHERE id_lote_entrada = 77001"));
    banco().execute(QStringLiteral("UPDATE tulva_pcp.lote_entrada SET data_validade = localtimestamp(0) + interval '30 days' "
                                   "WHERE id_lote_entrada = 77002"));
    std::unique_ptr<soap::Value> a = pedido(7710);
    const soap::List& itens = *Nota(Entrega(*a->contract(u"Viagem"), 1), 0).list(u"Itens");
    ASSERT_EQ(itens.size(), 299);
    EXPECT_EQ(itens.contract(0)->toUnsignedByte(u"Sequencia"), 1);
    EXPECT_EQ(itens.contract(254)->toUnsignedByte(u"Sequencia"), 255);
    EXPECT_EQ(itens.contract(255)->toUnsignedByte(u"Sequencia"), 0);
    EXPECT_EQ(itens.contract(256)->toUnsignedByte(u"Sequencia"), 1);
    EXPECT_EQ(itens.contract(298)->toUnsignedByte(u"Sequencia"), 43);
    const soap::Value& comLote = *Nota(Entrega(*a->contract(u"Viagem"), 0), 0).list(u"Itens")->contract(0);
    EXPECT_EQ(comLote.toInt(u"DiasValidade"), 10) << "10 days and 20 hours: 10";
    EXPECT_TRUE(comLote.dateTime(u"ValidoAte").has_value());
    EXPECT_EQ(Esquemas().erros(escrito(*a)).toStdString(), "");

    banco().execute(QStringLiteral("UPDATE tulva_pcp.lote_entrada SET data_validade = localtimestamp(0) - interval '1 day 20 hours' "
                                   "WHERE id_lote_entrada = 77001"));
    a = pedido(7710);
    EXPECT_EQ(Nota(Entrega(*a->contract(u"Viagem"), 0), 0).list(u"Itens")->contract(0)->toInt(u"DiasValidade"), -1);
    t.rollback();
}

// A load without authorised notes: no delivery, a value of 0.0 and both estimates the zero date.
TEST_F(MontaViagem, ALoadWithoutAuthorisedNotesIsATripWithoutDeliveries)
{
    const std::unique_ptr<soap::Value> a = pedido(7740);
    const soap::Value& v = *a->contract(u"Viagem");
    EXPECT_EQ(v.text(u"Identificador"), "7740");
    ASSERT_NE(v.list(u"Entregas"), nullptr);
    EXPECT_TRUE(v.list(u"Entregas")->isEmpty());
    EXPECT_EQ(Dec(v, u"Valor"), "0.0");
    EXPECT_EQ(*v.dateTime(u"EstimativaInicio"), DataZero());
    EXPECT_EQ(*v.dateTime(u"EstimativaFim"), DataZero());
    const QByteArray texto = escrito(*a);
    EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
    EXPECT_TRUE(texto.contains(":EstimativaInicio>1899-12-30T00:00:00Z</")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(":Entregas/>"));

    // A load the trip query does not find leaves the trip untouched.
    const std::unique_ptr<soap::Value> nada = pedido(7799);
    EXPECT_FALSE(nada->contract(u"Viagem")->stored(u"Identificador"));
    EXPECT_EQ(nada->contract(u"Viagem")->list(u"Entregas"), nullptr);
}

// A series that is no integer stops the fill with a message naming it; what was filled so far
// stays in the trip, freed with it.
TEST_F(MontaViagem, ASeriesThatIsNoNumberStopsTheFill)
{
    platform::Transaction t(banco());
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET serie = 'A1' WHERE sequencial_nota_saida = 77102"));
    const soap::Operation& op = *PortaSoap().operation(u"ImportarViagem");
    soap::Value a(*op.request);
    soap::Value& v = a.newContract(u"Viagem");
    try {
        MontaViagemMonitoramento(banco(), v, 7710);
        FAIL() << "a series of letters was read as a number";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("\"A1\" não é um valor inteiro válido (SERIE)."));
    }
    EXPECT_EQ(v.text(u"Identificador"), "7710");
    EXPECT_EQ(v.list(u"Entregas")->size(), 2);
    t.rollback();
}

// Stored times are taken as UTC as they stand, whatever the machine's zone: a delivery date that
// a daylight-saving change skipped in the machine's local time (São Paulo, 4 November 2018,
// 00:00 to 01:00) is sent as stored, not moved or dropped.
TEST_F(MontaViagem, StoredTimesAreTakenAsUtcWhateverTheMachinesZone)
{
    platform::Transaction t(banco());
    banco().execute(QStringLiteral("UPDATE tulva_ven.pedido SET data_entrega = '2018-11-04 00:30:00' WHERE sequencial_pedido IN (7711, 7712, 7713)"));
    const QByteArray zona = qgetenv("TZ");
    const bool tinhaZona = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    const auto volta = qScopeGuard([&] {
        if (tinhaZona) qputenv("TZ", zona);
        else qunsetenv("TZ");
        tzset();
    });
    const std::unique_ptr<soap::Value> a = pedido(7710);
    const soap::Value& v = *a->contract(u"Viagem");
    const QDateTime esperada(QDate(2018, 11, 4), QTime(0, 30), QTimeZone::utc());
    ASSERT_EQ(v.list(u"Entregas")->size(), 2);
    EXPECT_EQ(*Entrega(v, 0).dateTime(u"EstimativaInicio"), esperada) << Entrega(v, 0).dateTime(u"EstimativaInicio")->toString(Qt::ISODate).toStdString();
    EXPECT_EQ(*Nota(Entrega(v, 1), 0).dateTime(u"EstimativaFim"), esperada);
    EXPECT_EQ(*v.dateTime(u"EstimativaInicio"), esperada);
    t.rollback();
}
