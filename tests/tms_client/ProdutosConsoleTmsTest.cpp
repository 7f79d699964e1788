// What the console fills of a load's products and of the NF-e integration through the typed
// accessors: two product lines of a load as the send builds them (golden/produtos-carga.xml),
// the token of an uploaded NF-e (golden/token-nf.xml), and a transport document with two seals
// (golden/documento-transporte.xml); each golden text read back by element, namespace and value
// against the rows it came from.
#include "platform/Error.h"
#include "soap/Reader.h"
#include "soap/Writer.h"
#include "tms_client/Carga.h"
#include "tms_client/Catalogo.h"
#include "tms_client/NFe.h"
#include "tms_client/TmsTeste.h"

#include <memory>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.");

// Beside the stand-ins of the envelopes' list types, a port whose operations carry the load, the
// notes to integrate and the transport document as the platform's operations name them.
const char kConsole[] = R"(
namespace Teste urn:teste:tms

port ITeste
    namespace   Teste
    action      urn:teste:tms/%operationName%
    style       document
    result      %operationName%Result
    op AdicionarCarga -> string
        carga                   CargaIntegracao (WebService.Carga)
    op IntegrarNotasFiscais -> string
        protocolo               Protocolos (WebService.Carga)
        TokensXMLNotasFiscais   list of TokenNF (Embarcador.NFe) item TokenNF
    op SalvarDocumentoTransporte -> string
        documentoTransporte     DocumentoTransporte (WebService.Rest)
)";

const soap::Catalogue& CatalogoConsole()
{
    static const soap::Catalogue c(test::TextosTms({"Frota", "Carga", "WebServiceCarga", "Cancelamento", "Pedido", "Financeiro", "Frete", "NFe", "CTe", "WebServiceCTe", "WebService"},
                                                    {{"Pendentes", test::kPendentesCarga}, {"Teste", kConsole}}));
    return c;
}

const test::EsquemasSoap& Esquemas()
{
    static const test::EsquemasSoap e(CatalogoConsole());
    return e;
}

const soap::PortType& Porta() { return *CatalogoConsole().port(u"ITeste"); }
const soap::Operation& Op(const char16_t* nome) { return *Porta().operation(nome); }

// The elements of a written text below the Body, namespaces by their key.
QString Lidos(const QByteArray& texto)
{
    QString r = test::ElementosDe(texto).join(u'\n');
    return r.replace(kBase, QString())
        .replace(u"{urn:teste:tms}"_s, u"{Teste}"_s)
        .replace(u"{http://schemas.microsoft.com/2003/10/Serialization/Arrays}"_s, u"{Arrays}"_s);
}

soap::Decimal D(const char16_t* texto) { return *soap::Decimal::parse(texto); }

// The item lines of a load's NF-e as the send reads them: product and group, the unit, the net and
// gross unit weights, the quantity and the unit value, as the note's texts give them.
struct LinhaItem {
    const char* codigo;
    const char* descricao;
    const char* grupo;
    const char* descricaoGrupo;
    const char* unidade;
    const char16_t* pesoLiquido;
    const char16_t* pesoBruto;
    const char16_t* quantidade;
    const char16_t* valorUnitario;
};
const LinhaItem kItens[] = {
    {"10452", "Contrafilé bovino resfriado", "0101", "Cortes bovinos", "KG", u"1.000", u"1.0350", u"1250.750", u"38.9000"},
    {"20118", "Costela suína congelada cx 20kg", "0203", "Cortes suínos", "CX", u"20.000", u"21.4000", u"48", u"312.50"},
};

soap::Value ProdutosDaCarga()
{
    soap::Value a(*Op(u"AdicionarCarga").request);
    soap::List& produtos = a.newContract(u"carga").newList(u"Produtos");
    for (const LinhaItem& l : kItens) {
        tms::Produto(produtos.appendNew())
            .setCodigoProduto(QString::fromUtf8(l.codigo))
            .setDescricaoProduto(QString::fromUtf8(l.descricao))
            .setCodigoGrupoProduto(QString::fromUtf8(l.grupo))
            .setDescricaoGrupoProduto(QString::fromUtf8(l.descricaoGrupo))
            .setAltura(D(u"0"))
            .setLargura(D(u"0"))
            .setMetroCubito(D(u"0"))
            .setPesoLiquidoUnitario(D(l.pesoLiquido))
            .setPesoUnitario(D(l.pesoBruto))
            .setQuantidade(D(l.quantidade))
            .setUnidadeMedida(QString::fromUtf8(l.unidade))
            .setValorUnitario(D(l.valorUnitario))
            .setProdutoLotesVazio();
    }
    return a;
}

// The golden request holds the two lines as items "Produto" of Embarcador.Pedido in the load's
// Produtos, each with its twelve elements in the table's order (Altura first, ValorUnitario last)
// and ProdutoLotes an empty element; the decimals are the texts given, zero written as zero.
TEST(ProdutosConsoleTms, TheLoadsProductsAreWrittenAsTheSendFillsThem)
{
    const soap::Value a = ProdutosDaCarga();
    const QByteArray texto = soap::WriteRequest(Porta(), Op(u"AdicionarCarga"), a, platform::SoapVersion::Soap11);
    test::ConfereGoldenTms(texto, QStringLiteral("produtos-carga.xml"));
    const QByteArray golden = test::GoldenTms(QStringLiteral("produtos-carga.xml")).toUtf8();
    EXPECT_EQ(Esquemas().erros(golden).toStdString(), "");

    QString produto;
    for (const char16_t* e : {u"Altura", u"CodigoGrupoProduto", u"CodigoProduto", u"DescricaoGrupoProduto", u"DescricaoProduto", u"Largura",
                              u"MetroCubito", u"PesoLiquidoUnitario", u"PesoUnitario", u"ProdutoLotes", u"Quantidade", u"UnidadeMedida",
                              u"ValorUnitario"})
        produto += u"    {Embarcador.Pedido}"_s + QStringView(e).toString() + u'\n';
    const QString esperado = u"{Teste}AdicionarCarga\n {Teste}carga\n  {WebService.Carga}Produtos\n"_s + u"   {Embarcador.Pedido}Produto\n"_s + produto +
                             u"   {Embarcador.Pedido}Produto\n"_s + produto;
    EXPECT_EQ(Lidos(golden).toStdString(), esperado.trimmed().toStdString());
    EXPECT_EQ(golden.count(":ProdutoLotes/>"), 2) << "the empty batch list written as an empty element";

    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Op(u"AdicionarCarga").request, golden, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    const soap::List& produtos = *lido->contract(u"carga")->list(u"Produtos");
    ASSERT_EQ(produtos.size(), 2);
    for (qsizetype i = 0; i < produtos.size(); ++i) {
        const LinhaItem& l = kItens[i];
        SCOPED_TRACE(l.codigo);
        const soap::Value& p = *produtos.contract(i);
        EXPECT_EQ(p.type().ns, kBase + u"Embarcador.Pedido"_s);
        EXPECT_EQ(p.text(u"CodigoProduto"), QString::fromUtf8(l.codigo));
        EXPECT_EQ(p.text(u"DescricaoProduto"), QString::fromUtf8(l.descricao));
        EXPECT_EQ(p.text(u"CodigoGrupoProduto"), QString::fromUtf8(l.grupo));
        EXPECT_EQ(p.text(u"DescricaoGrupoProduto"), QString::fromUtf8(l.descricaoGrupo));
        EXPECT_EQ(p.text(u"UnidadeMedida"), QString::fromUtf8(l.unidade));
        EXPECT_EQ(p.decimal(u"PesoLiquidoUnitario")->text(), QStringView(l.pesoLiquido).toString());
        EXPECT_EQ(p.decimal(u"PesoUnitario")->text(), QStringView(l.pesoBruto).toString());
        EXPECT_EQ(p.decimal(u"Quantidade")->text(), QStringView(l.quantidade).toString());
        EXPECT_EQ(p.decimal(u"ValorUnitario")->text(), QStringView(l.valorUnitario).toString());
        for (const char16_t* zero : {u"Altura", u"Largura", u"MetroCubito"}) {
            EXPECT_TRUE(p.stored(zero)) << QStringView(zero).toString().toStdString();
            EXPECT_EQ(p.decimal(zero)->text(), "0");
        }
        ASSERT_NE(p.list(u"ProdutoLotes"), nullptr);
        EXPECT_TRUE(p.list(u"ProdutoLotes")->isEmpty());
        EXPECT_FALSE(p.stored(u"Comprimento"));
    }
    EXPECT_TRUE(golden.contains(":ValorUnitario>38.9000</")) << "the decimal's text, trailing zeros kept";
    EXPECT_TRUE(golden.contains(":Quantidade>1250.750</"));
}

// A new token holds Faturamento but leaves TipoNotaFiscalIntegrada out until it is set; the
// integration's request then carries the load's protocol and one TokenNF with its kind before its
// token, and no AverbacaoNF (golden/token-nf.xml, read back against the upload's answer).
TEST(ProdutosConsoleTms, ANoteTokenWritesItsKindOnlyOnceSet)
{
    const QString objeto = u"c2f1d0e4-5b7a-4e1c-9a3d-7f2e6b8c1a90"_s; // the Objeto text EnviarArquivoXMLNFe answered
    soap::Value a(*Op(u"IntegrarNotasFiscais").request);
    tms::Protocolos(a.newContract(u"protocolo")).setProtocoloIntegracaoCarga(88120).setProtocoloIntegracaoPedido(301774);
    tms::TokenNF token(a.newList(u"TokensXMLNotasFiscais").appendNew());
    token.setToken(objeto);
    EXPECT_EQ(token.valor().ordinal(u"TipoNotaFiscalIntegrada"), int(tms::TipoNotaFiscalIntegrada::Faturamento));
    EXPECT_EQ(token.valor().enumName(u"TipoNotaFiscalIntegrada"), "Faturamento");
    QByteArray texto = soap::WriteRequest(Porta(), Op(u"IntegrarNotasFiscais"), a, platform::SoapVersion::Soap11);
    EXPECT_FALSE(texto.contains("TipoNotaFiscalIntegrada")) << texto.toStdString();

    token.setTipoNotaFiscalIntegrada(tms::TipoNotaFiscalIntegrada::Faturamento);
    texto = soap::WriteRequest(Porta(), Op(u"IntegrarNotasFiscais"), a, platform::SoapVersion::Soap11);
    test::ConfereGoldenTms(texto, QStringLiteral("token-nf.xml"));
    const QByteArray golden = test::GoldenTms(QStringLiteral("token-nf.xml")).toUtf8();
    EXPECT_EQ(Esquemas().erros(golden).toStdString(), "");
    EXPECT_EQ(Lidos(golden).toStdString(), "{Teste}IntegrarNotasFiscais\n"
                                           " {Teste}protocolo\n"
                                           "  {WebService.Carga}protocoloIntegracaoCarga\n"
                                           "  {WebService.Carga}protocoloIntegracaoPedido\n"
                                           " {Teste}TokensXMLNotasFiscais\n"
                                           "  {Embarcador.NFe}TokenNF\n"
                                           "   {Embarcador.NFe}TipoNotaFiscalIntegrada\n"
                                           "   {Embarcador.NFe}Token");
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Op(u"IntegrarNotasFiscais").request, golden, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    const soap::List& tokens = *lido->list(u"TokensXMLNotasFiscais");
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(tokens.contract(0)->enumName(u"TipoNotaFiscalIntegrada"), "Faturamento");
    EXPECT_TRUE(tokens.contract(0)->stored(u"TipoNotaFiscalIntegrada"));
    EXPECT_EQ(tokens.contract(0)->text(u"Token"), objeto);
    EXPECT_FALSE(tokens.contract(0)->stored(u"AverbacaoNF"));
    EXPECT_EQ(lido->contract(u"protocolo")->toInt(u"protocoloIntegracaoCarga"), 88120);
    EXPECT_EQ(lido->contract(u"protocolo")->toInt(u"protocoloIntegracaoPedido"), 301774);
    EXPECT_TRUE(golden.contains(":TipoNotaFiscalIntegrada>Faturamento</"));
}

// A transport document with two seals writes Lacres holding two items "string" of the
// serialization-arrays namespace, in the order given (golden/documento-transporte.xml).
TEST(ProdutosConsoleTms, ATransportDocumentWritesItsSealsAsTextItems)
{
    const char16_t* const lacres[] = {u"SL-004471", u"SL-004472"};
    soap::Value a(*Op(u"SalvarDocumentoTransporte").request);
    soap::Value& documento = a.newContract(u"documentoTransporte");
    documento.setText(u"NumeroCarga", QStringLiteral("CG-2024-0519"));
    soap::List& l = documento.newList(u"Lacres");
    for (const char16_t* lacre : lacres) l.appendText(QStringView(lacre).toString());
    const QByteArray texto = soap::WriteRequest(Porta(), Op(u"SalvarDocumentoTransporte"), a, platform::SoapVersion::Soap11);
    test::ConfereGoldenTms(texto, QStringLiteral("documento-transporte.xml"));
    const QByteArray golden = test::GoldenTms(QStringLiteral("documento-transporte.xml")).toUtf8();
    EXPECT_EQ(Esquemas().erros(golden).toStdString(), "");
    EXPECT_EQ(Lidos(golden).toStdString(), "{Teste}SalvarDocumentoTransporte\n"
                                           " {Teste}documentoTransporte\n"
                                           "  {WebService.Rest}Lacres\n"
                                           "   {Arrays}string\n"
                                           "   {Arrays}string\n"
                                           "  {WebService.Rest}NumeroCarga");
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Op(u"SalvarDocumentoTransporte").request, golden, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    const soap::List& lidos = *lido->contract(u"documentoTransporte")->list(u"Lacres");
    ASSERT_EQ(lidos.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) EXPECT_EQ(lidos.text(i), QStringView(lacres[i]).toString());
    EXPECT_EQ(lido->contract(u"documentoTransporte")->text(u"NumeroCarga"), "CG-2024-0519");
}

// An accessor refuses a value of another contract, also one of the same wire name in another
// namespace.
TEST(ProdutosConsoleTms, AccessorsRefuseAValueOfAnotherContract)
{
    soap::Value pedido(*CatalogoConsole().typeIn(u"WebService.Rest.Unilever", u"Pedido"));
    EXPECT_THROW(tms::Produto{pedido}, platform::Error);
    soap::Value nota(*CatalogoConsole().typeIn(u"Embarcador.NFe", u"NotaFiscal"));
    EXPECT_THROW(tms::TokenNF{nota}, platform::Error);
    soap::Value produto(tms::Produto::Tipo());
    EXPECT_NO_THROW(tms::Produto{produto});
    soap::Value token(tms::TokenNF::Tipo());
    EXPECT_NO_THROW(tms::TokenNF{token});
}

} // namespace
