// An order's traceability document built on real PostgreSQL from seed "rastreabilidade": the
// golden text of load 1650 read back element by element against the values the seed's rows give
// (every box once per note of its order, this unit's quarters, the other unit's through its link
// in a second database, an intermediate cut, an order without entries), the box origin of a
// database without slaughter records, and the refusals: a product without a code, a link that is
// not one, a link unreachable.
#include "integrations/traceability/DocumentoSafeTrace.h"
#include "integrations/traceability/MontaRomaneio.h"
#include "RastreabilidadeSupport.h"

#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "support/EsquemaSoap.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::traceability;
using tulva::test::rastreabilidade::Unidade;

namespace {

// A document read as paths ("pedido[1]/caixas/caixa[3]/idCaixa", items counted from 1 among
// their siblings of the same name) to the texts of its leaves.
class Leitura {
public:
    explicit Leitura(const QString& xml)
    {
        QXmlStreamReader r(xml);
        QStringList caminho;
        std::vector<QHash<QString, int>> contagens(1);
        QString texto;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                const QString nome = r.name().toString();
                const int n = ++contagens.back()[nome];
                const bool item = nome == u"pedido" || nome == u"caixa" || nome == u"entrada";
                caminho << (item ? QStringLiteral("%1[%2]").arg(nome).arg(n) : nome);
                contagens.emplace_back();
                texto.clear();
            } else if (r.isCharacters()) {
                texto += r.text();
            } else if (r.isEndElement()) {
                if (contagens.back().isEmpty()) valores_.insert(caminho.mid(1).join(u'/'), texto);
                contagens.pop_back();
                caminho.removeLast();
                texto.clear();
            }
        }
        erro_ = r.hasError() ? r.errorString() : QString();
    }
    std::string operator[](const QString& caminho) const { return valores_.value(caminho, QStringLiteral("(absent)")).toStdString(); }
    // How many items a list holds ("pedido[1]/caixas/caixa").
    int conta(const QString& prefixo) const
    {
        int n = 0;
        while (valores_.keys().filter(QStringLiteral("%1[%2]/").arg(prefixo).arg(n + 1)).size() > 0) ++n;
        return n;
    }
    bool tem(const QString& caminho) const { return valores_.contains(caminho); }
    const QString& erro() const { return erro_; }

private:
    QHash<QString, QString> valores_;
    QString erro_;
};

QByteArray LeGolden(const QString& nome, const QByteArray& feito)
{
    QFile arquivo(QStringLiteral(TULVA_GOLDEN_RASTREABILIDADE "/") + nome);
    if (qEnvironmentVariableIntValue("TULVA_UPDATE_GOLDEN") == 1 && arquivo.open(QIODevice::WriteOnly)) {
        arquivo.write(feito);
        arquivo.close();
    }
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    return arquivo.readAll();
}

class MontaRomaneio : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco_ = test::TestDatabase::instance().connect().release();
        frame::PreparaSessao(*banco_, 16);
        Unidade();
        test::SemeiaSeFaltar(*banco_, "rastreabilidade", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 1610"));
    }
    static void TearDownTestSuite()
    {
        delete banco_;
    }
    void SetUp() override { banco_->begin(); }
    void TearDown() override { banco_->rollback(); }

    static Leitura Documento(double pedido)
    {
        const romaneio r = CriaRomaneioSafeTrace(*banco_, pedido, 1650);
        return Leitura(GeraXMLSafeTrace(r));
    }
    static QString Falha(double pedido)
    {
        try {
            CriaRomaneioSafeTrace(*banco_, pedido, 1650);
        } catch (const platform::Error& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("(no failure)");
    }

    static inline platform::Connection* banco_ = nullptr;
};

// The values of the seed's rows, worked out from its comments: the company, customer and
// property columns as the document writes them.
const QString kEmpresa = QStringLiteral("Frigorífico Rastreado Ltda");

TEST_F(MontaRomaneio, LoadDocumentMatchesItsGoldenAndTheSeedsRows)
{
    const romaneio r = CriaRomaneioSafeTrace(*banco_, 0, 1650);
    const QString xml = GeraXMLSafeTrace(r);
    // The golden laid out one element a line; the text itself has no layout.
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\n<pedidos><pedido><tipoProteina>")));
    EXPECT_EQ(xml.count(u'\n'), 1);
    const QByteArray formatado = test::FormataXml(xml.toUtf8());
    EXPECT_EQ(formatado, LeGolden(QStringLiteral("romaneio_1650.xml"), formatado));
    const Leitura d(xml);
    ASSERT_TRUE(d.erro().isEmpty()) << d.erro().toStdString();

    // The orders of the traceability group, in order; 1660's customer is outside it.
    ASSERT_EQ(d.conta(QStringLiteral("pedido")), 4);
    const QStringList numeros = {"1610", "1620", "1630", "1640"};
    for (int i = 0; i < 4; ++i) {
        const QString p = QStringLiteral("pedido[%1]/").arg(i + 1);
        EXPECT_EQ(d[p + "numeroPedido"], numeros[i].toStdString());
        EXPECT_EQ(d[p + "sifFrigorifico"], "1616");
        EXPECT_EQ(d[p + "emailRetorno"], "rastreio@frigorifico16.com.br");
        EXPECT_EQ(d[p + "siglaWebService"], "SAFETRACE");
    }

    // Order 1610: three boxes, each once per note (the cancelled note too).
    ASSERT_EQ(d.conta(QStringLiteral("pedido[1]/caixas/caixa")), 6);
    struct Caixa {
        int n;
        const char *nota, *idCaixa, *produto, *nome, *peso, *desossa, *inter, *palete;
    };
    const Caixa caixas[] = {
        {1, "161001", "9001", "7891234567895", "CONTRA FILE BOVINO RESFRI", "12.500", "2026-03-04 10:30:00 UTC", "2026-03-02 UTC", "77"},
        {2, "161001", "9002", "7891234567895", "CONTRA FILE BOVINO RESFRI", "0.250", "2026-03-04 10:45:00 UTC", "", ""},
        {3, "161001", "123456789012345", "7890000016020", "ALCATRA", "1,234.500", "2026-03-05 11:00:00 UTC", "2026-03-03 UTC", "78"},
        {4, "161002", "9001", "7891234567895", "CONTRA FILE BOVINO RESFRI", "12.500", "2026-03-04 10:30:00 UTC", "2026-03-02 UTC", "77"},
        {5, "161002", "9002", "7891234567895", "CONTRA FILE BOVINO RESFRI", "0.250", "2026-03-04 10:45:00 UTC", "", ""},
        {6, "161002", "123456789012345", "7890000016020", "ALCATRA", "1,234.500", "2026-03-05 11:00:00 UTC", "2026-03-03 UTC", "78"},
    };
    for (const Caixa& c : caixas) {
        const QString p = QStringLiteral("pedido[1]/caixas/caixa[%1]/").arg(c.n);
        SCOPED_TRACE(p.toStdString());
        EXPECT_EQ(d[p + "codigoArquivo"], "2");
        EXPECT_EQ(d[p + "numeroPedido"], "1610");
        EXPECT_EQ(d[p + "numeroNota"], c.nota);
        EXPECT_EQ(d[p + "idCaixa"], c.idCaixa);
        EXPECT_EQ(d[p + "codigoProduto"], c.produto);
        EXPECT_EQ(d[p + "nomeProduto"], c.nome);
        EXPECT_EQ(d[p + "pesoLiquidoProduto"], c.peso);
        EXPECT_EQ(d[p + "dataDesossa"], c.desossa);
        EXPECT_EQ(d[p + "loteDesossa/inter"], c.inter);
        EXPECT_EQ(d[p + "sifFrigorifico"], "1616");
        EXPECT_EQ(d[p + "palete"], c.palete);
        EXPECT_EQ(d[p + "cnpjDestino"], "33444555000181");
    }

    // The entries: 1610's quarters here, 1620's through the link, 1630's through the cut.
    struct Entrada {
        const char* caminho;
        QStringList valores; // in the element order below
    };
    const QStringList membros = {"numeroPedido", "dataAbate", "loteAbate", "sequencialAbateLote", "sexo", "idBanda", "qtdeDentes",
                                 "acabamento", "pesoCarcacaQuente", "dataDesossa", "loteDesossa", "nomeQuarto", "sifFrigorifico",
                                 "razaosocialFrigorifico", "cnpjFrigorifico", "ufFrigorifico", "municipioFrigorifico",
                                 "nomePropriedade", "razaoSocialPropriedade", "cnpjPropriedade", "ufPropriedade", "nirfPropriedade",
                                 "municipioPropriedade", "latitudePropriedade", "longitudePropriedade", "CAR", "codPropriedade",
                                 "nfPropriedade", "GTA", "sifDesossa"};
    const QStringList boaVista = {"Fazenda Boa Vista", "José Pecuarista", "12345678909", "MS", "1234567-8", "Campo Grande",
                                  "-20.4428", "-54.6464", "MS-5002704-ABCD", "501", "912", "334455"};
    const QStringList horizonte = {"Fazenda Horizonte", "Fazenda Horizonte", "22333444000105", "", "", "", "", "", "", "502", "45", "7788"};
    const QStringList frigorifico = {"1616", kEmpresa, "16161616000161", "MS", "Campo Grande"};
    auto linha = [](QStringList a, const QStringList& carcaca, const QStringList& empresa, const QStringList& propriedade, const char* sifDesossa) {
        a << carcaca << empresa << propriedade << QString::fromLatin1(sifDesossa);
        return a;
    };
    const Entrada entradas[] = {
        {"pedido[1]/entradas/entrada[1]/",
         linha({"1601", "2026-03-02 00:00:00 UTC", "12", "101", "M", "1", "4", "Mediana", "130.250"},
               {"2026-03-04 08:15:00 UTC", "1601", "TRASEIRO"}, frigorifico, boaVista, "1616")},
        {"pedido[1]/entradas/entrada[2]/",
         linha({"1601", "2026-03-02 00:00:00 UTC", "12", "101", "M", "2", "4", "Mediana", "128.500"},
               {"2026-03-04 08:20:00 UTC", "1602", "TRASEIRO"}, frigorifico, boaVista, "1616")},
        {"pedido[1]/entradas/entrada[3]/",
         linha({"1602", "2026-03-03 00:00:00 UTC", "13", "102", "F", "1", "2", "Uniforme", "1,234.500"},
               {"2026-03-05 09:00:00 UTC", "1603", "DIANTEIRO"}, frigorifico, horizonte, "1616")},
        {"pedido[2]/entradas/entrada[1]/",
         linha({"1603", "2026-02-20 00:00:00 UTC", "7", "201", "M", "1", "6", "Gorda", "140.000"},
               {"2026-03-05 10:00:00 UTC", "1604", "TRASEIRO"}, {"2626", "Abatedouro Unidade Dois Ltda", "26262626000126", "MT", "Cuiabá"},
               {"Fazenda Remota", "Maria Criadora", "98765432100", "MT", "7654321-0", "Cuiabá", "-15.601", "-56.097", "MT-5103403-XYZ",
                "901", "555", "666"},
               "2626")},
        {"pedido[3]/entradas/entrada[1]/",
         linha({"1605", "2026-03-03 00:00:00 UTC", "13", "102", "F", "2", "2", "Uniforme", "99.125"},
               {"2026-03-06 07:00:00 UTC", "1606", "TRASEIRO"}, frigorifico, horizonte, "1616")},
    };
    EXPECT_EQ(d.conta(QStringLiteral("pedido[1]/entradas/entrada")), 3);
    EXPECT_EQ(d.conta(QStringLiteral("pedido[2]/entradas/entrada")), 1);
    EXPECT_EQ(d.conta(QStringLiteral("pedido[3]/entradas/entrada")), 1);
    for (const Entrada& e : entradas) {
        SCOPED_TRACE(e.caminho);
        ASSERT_EQ(e.valores.size(), membros.size());
        EXPECT_EQ(d[QString::fromLatin1(e.caminho) + "codigoArquivo"], "1");
        for (int i = 0; i < membros.size(); ++i)
            EXPECT_EQ(d[QString::fromLatin1(e.caminho) + membros[i]], e.valores[i].toStdString()) << membros[i].toStdString();
    }
    // The protein of the last entry: 1610's last is the Horizonte quarter (BOVINO, where Boa
    // Vista's receptions give BUBALINO).
    EXPECT_EQ(d["pedido[1]/tipoProteina"], "BOVINO");
    EXPECT_EQ(d["pedido[2]/tipoProteina"], "BOVINO");
    EXPECT_EQ(d["pedido[3]/tipoProteina"], "BOVINO");

    // 1620: the box of this unit's table and the one received whole (no table: no entry of its
    // own), of the inactive customer's CNPJ.
    ASSERT_EQ(d.conta(QStringLiteral("pedido[2]/caixas/caixa")), 2);
    EXPECT_EQ(d["pedido[2]/caixas/caixa[1]/idCaixa"], "9004");
    EXPECT_EQ(d["pedido[2]/caixas/caixa[2]/idCaixa"], "9006");
    EXPECT_EQ(d["pedido[2]/caixas/caixa[2]/pesoLiquidoProduto"], "15.750");
    EXPECT_EQ(d["pedido[2]/caixas/caixa[2]/sifFrigorifico"], "2626");
    EXPECT_EQ(d["pedido[2]/caixas/caixa[2]/loteDesossa/inter"], "");
    EXPECT_EQ(d["pedido[2]/caixas/caixa[1]/cnpjDestino"], "33444555000262");

    // 1640: a box whose table consumed nothing: the entries an empty element, no protein.
    EXPECT_EQ(d.conta(QStringLiteral("pedido[4]/caixas/caixa")), 1);
    EXPECT_EQ(d["pedido[4]/entradas"], "");
    EXPECT_EQ(d["pedido[4]/tipoProteina"], "");
}

// Each order is traced on its own: 1630, built after 1620 read through the link, has only its
// own intermediate-cut entry; alone or after the others it is the same.
TEST_F(MontaRomaneio, EachOrderIsTracedOnItsOwn)
{
    const Leitura so1630 = Documento(1630);
    ASSERT_EQ(so1630.conta(QStringLiteral("pedido")), 1);
    EXPECT_EQ(so1630.conta(QStringLiteral("pedido[1]/entradas/entrada")), 1);
    EXPECT_EQ(so1630["pedido[1]/entradas/entrada[1]/numeroPedido"], "1605");
    EXPECT_EQ(so1630["pedido[1]/entradas/entrada[1]/sifFrigorifico"], "1616");

    const romaneio todos = CriaRomaneioSafeTrace(*banco_, 0, 1650);
    ASSERT_TRUE(todos.pedidos && todos.pedidos->size() == 4);
    EXPECT_EQ(GeraXMLSafeTrace((*todos.pedidos)[2]).toStdString(), GeraXMLSafeTrace((*CriaRomaneioSafeTrace(*banco_, 1630, 1650).pedidos)[0]).toStdString());

    // An order of a customer outside every traceability group gives no document.
    const romaneio fora = CriaRomaneioSafeTrace(*banco_, 1660, 1650);
    ASSERT_TRUE(fora.pedidos.has_value());
    EXPECT_TRUE(fora.pedidos->empty());
}

// An order number longer than 10 characters and a bar code longer than 13 reach each box cut to
// those lengths; the order's own number stays whole.
TEST_F(MontaRomaneio, BoxOrderNumberAndProductCodeAreCutTo10And13)
{
    for (const char* t : {"tulva_ven.pedido", "tulva_ven.item_pedido", "tulva_mat.nota_saida"})
        banco_->execute(QStringLiteral("UPDATE %1 SET sequencial_pedido = 16300000001 WHERE sequencial_pedido = 1630").arg(QString::fromLatin1(t)));
    const QString produtos = QStringLiteral("SELECT ip.sequencial_produto FROM tulva_ven.item_pedido ip WHERE ip.sequencial_pedido = 16300000001");
    banco_->execute(QStringLiteral("DELETE FROM tulva_ven.produto_ean WHERE codigo_produto IN"
                                   " (SELECT codigo_produto FROM tulva_ven.produto WHERE sequencial_produto IN (%1))").arg(produtos));
    banco_->execute(QStringLiteral("UPDATE tulva_ven.produto SET codigo_barra = '78900000163019' WHERE sequencial_produto IN (%1)").arg(produtos));
    const Leitura d = Documento(16300000001);
    ASSERT_EQ(d.conta(QStringLiteral("pedido")), 1);
    EXPECT_EQ(d["pedido[1]/numeroPedido"], "16300000001");
    const int caixas = d.conta(QStringLiteral("pedido[1]/caixas/caixa"));
    ASSERT_GT(caixas, 0);
    for (int i = 1; i <= caixas; ++i) {
        SCOPED_TRACE(i);
        const QString c = QStringLiteral("pedido[1]/caixas/caixa[%1]/").arg(i);
        EXPECT_EQ(d[c + QStringLiteral("numeroPedido")], "1630000000");
        EXPECT_EQ(d[c + QStringLiteral("codigoProduto")], "7890000016301");
    }
}

// Without slaughter records in this database each box's origin is its production order's
// (the batch's own slaughter date first) or its product reception's.
TEST_F(MontaRomaneio, WithoutSlaughterRecordsBoxOriginComesFromProductionOrReception)
{
    banco_->execute(QStringLiteral("DELETE FROM tulva_pec.registro_abate"));
    const Leitura d = Documento(0);
    struct Caso {
        const char* caixa;
        const char* inter;
        const char* sif;
    };
    const Caso casos[] = {
        {"pedido[1]/caixas/caixa[1]/", "2026-03-02 UTC", "1618"}, // 9001: its own slaughter date, production order 1601's SIF
        {"pedido[1]/caixas/caixa[2]/", "2026-03-01 UTC", "1618"}, // 9002: no date of its own, order 1601's
        {"pedido[1]/caixas/caixa[3]/", "2026-03-03 UTC", "1619"}, // the long box: own date, order 1602's SIF
        {"pedido[2]/caixas/caixa[1]/", "", "1616"},               // 9004: order 1603 has no date
        {"pedido[2]/caixas/caixa[2]/", "2026-02-21 UTC", "2626"}, // 9006: reception item 1602
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        EXPECT_EQ(d[QString::fromLatin1(c.caixa) + "loteDesossa/inter"], c.inter);
        EXPECT_EQ(d[QString::fromLatin1(c.caixa) + "sifFrigorifico"], c.sif);
    }
    // The local quarters lost their records; the other unit's still come through the link.
    EXPECT_EQ(d.conta(QStringLiteral("pedido[1]/entradas/entrada")), 0);
    EXPECT_EQ(d.conta(QStringLiteral("pedido[2]/entradas/entrada")), 1);
}

// What refuses the build, each raised inside the build's text: a product without EAN or bar
// code, a customer without CNPJ digits, a unit link that is not a plain name or names no link
// (a schema of the database that is not one included), so nothing of the value reaches the SQL.
TEST_F(MontaRomaneio, RefusalsAreRaisedInsideTheBuildsText)
{
    const QString prefixo = QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ");
    struct Caso {
        const char* nome;
        const char* preparo;
        double pedido;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"product without code", "UPDATE tulva_ven.produto SET codigo_barra = NULL WHERE sequencial_produto = 1602", 1610,
         "'' não é um valor inteiro válido"},
        {"customer without CNPJ", "UPDATE tulva_fin.cliente SET cpf_cnpj = 'ISENTO' WHERE codigo_cliente = 1602", 1620,
         "'' não é um valor inteiro válido"},
        {"link not a name", "UPDATE tulva.unidade SET dblink = 'unidade_dois; DROP TABLE tulva_ven.pedido' WHERE codigo_empresa = 26", 1620,
         "Nome inválido: \"unidade_dois; DROP TABLE tulva_ven.pedido\""},
        {"schema that is no link", "UPDATE tulva.unidade SET dblink = 'TULVA_PEC' WHERE codigo_empresa = 26", 1620,
         "O link de banco de dados \"TULVA_PEC\" da unidade de origem não existe"},
        {"link without the unit's tables", "UPDATE tulva.unidade SET dblink = 'master' WHERE codigo_empresa = 26", 1620, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco_->execute(QStringLiteral("SAVEPOINT caso"));
        banco_->execute(QString::fromUtf8(c.preparo));
        const QString falha = Falha(c.pedido);
        EXPECT_TRUE(falha.startsWith(prefixo)) << falha.toStdString();
        if (c.mensagem) {
            EXPECT_EQ(falha.mid(prefixo.size()).toStdString(), c.mensagem);
        }
        banco_->execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
    EXPECT_EQ(banco_->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 1610")).toInt(), 1);
}

// A link whose database cannot be reached fails the build with the server's message inside
// the build's text; an order that needs no link is built all the same.
TEST_F(MontaRomaneio, UnreachableLinkFailsOnlyTheOrdersThatReadThroughIt)
{
    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(QStringLiteral("ALTER SERVER unidade_dois OPTIONS (SET dbname 'unidade_que_nao_existe')"));
    banco_->execute(QStringLiteral("SAVEPOINT caso"));
    const QString falha = Falha(1620);
    banco_->execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    const int entradas1610 = Documento(1610).conta(QStringLiteral("pedido[1]/entradas/entrada"));
    admin->execute(QStringLiteral("ALTER SERVER unidade_dois OPTIONS (SET dbname '%1')").arg(Unidade().banco().nome()));
    EXPECT_TRUE(falha.startsWith(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: "))) << falha.toStdString();
    EXPECT_TRUE(falha.contains(QStringLiteral("\"unidade_dois\""))) << falha.toStdString();
    EXPECT_EQ(entradas1610, 3);
    EXPECT_EQ(Documento(1620).conta(QStringLiteral("pedido[1]/entradas/entrada")), 1);
}

} // namespace
