// The platform's enumerations: each namespace's as tabled, every value name of every one written
// through the writer, valid against the generated schemas and read back, what an unset element
// and a list of days write, and value names shared between enumerations.
#include "soap/Reader.h"
#include "soap/Writer.h"
#include "tms_client/Catalogo.h"
#include "tms_client/TmsTeste.h"
#include "tms_client/contracts/Textos.h"

#include <QSet>

#include <memory>

using namespace tulva;
using soap::Kind;
using namespace Qt::StringLiterals;

namespace {

// The keys of the three enumeration namespaces, and each one's enumerations as its table lists
// them, each with its number of values.
struct Espaco {
    const char16_t* chave;
    const char16_t* prefixo; // of the test contract's element names
    const char16_t* tabela;
};
const Espaco kEspacos[] = {
    {u"Dominio.Enumeradores", u"Dominio_",
     u"TipoServico 8 TipoCTE 5 StatusMDFe 13 TipoDocumentoCTe 3 TipoDocumentoAnulacao 3 OpcaoSimNao 3 "
     u"TipoAverbacaoCTe 2 TipoPagamento 3 TipoDocumentoAverbacao 2 FormaAverbacaoCTE 2 StatusAverbacaoCTe 8 "
     u"TipoTomador 7 TipoPropostaFeeder 4 TipoSeguro 6 TipoRateioProdutos 3 TipoImpressao 2 TipoAmbiente 3 "
     u"TipoProprietarioVeiculo 3 TipoPessoa 2 UnidadeMedida 7 TipoCompraValePedagio 4 IntegradoraAverbacao 6 "
     u"TipoCampoCCe 5 StatusCCe 5"},
    {u"Enumerador", u"Enumerador_", u"OrgaoEmissorRG 17"},
    {u"Embarcador.Enumeradores", u"Embarcador_",
     u"TipoTipoSubareaCliente 6 TipoIntegracao 117 TipoUltimoPontoRoteirizacao 4 Vazio 3 TipoModal 7 "
     u"TipoArea 3 ModoCompraValePedagioTarget 4 TipoVeiculo 2 TipoMotorista 3 TipoParentesco 18 TipoRodado 7 "
     u"TipoPropriedadeVeiculo 2 TipoCarroceria 8 TipoPropriedadeContainer 3 SituacaoCarga 17 "
     u"SituacaoCancelamentoCarga 14 TipoComponenteFrete 13 AcondicionamentoCarga 6 SituacaoCTeSefaz 18 "
     u"TipoCancelamentoCarga 2 DirecaoViagemMultimodal 5 UsoMaterial 4 SituacaoFilial 9 "
     u"TipoInclusaoPedagioBaseCalculoICMS 3 TipoEmbarcacao 56 TipoServicoCarga 9 TipoOperacaoNotaFiscal 2 "
     u"EstadoCivil 6 DiaSemana 7 TipoFilial 3 TipoFavorecidoCIOT 2 TipoEmissaoCTeDocumentos 6 "
     u"RegimeTributario 4 Escolaridade 7 TipoContaBanco 4 TipoPagamentoCIOT 4 ParametroRateioFormula 12 "
     u"TipoCobrancaMultimodal 6 ModalPropostaMultimodal 5 TipoModeloVeicularCarga 5 IndicadorIE 3 "
     u"TipoServicoMultimodal 7 TipoPropostaMultimodal 9 IndicativoColetaEntrega 3 TipoComercial 9 "
     u"SituacaoRetornoFreteRota 6 TipoCanhoto 5 SituacaoDigitalizacaoCanhoto 6 SituacaoCanhoto 9 "
     u"FretePrepaid 3 TipoTrafego 4 FerroviaResponsavel 2 InformacaoManuseio 16 UnidadeDeMedidaCTeAereo 5 "
     u"TipoOutroDocumento 3 ModeloNotaFiscal 2 ClassificacaoNFe 9 TipoIMO 3 SituacaoTrackingDocumentacao 3 "
     u"TipoProbe 3 SituacaoAlteracaoPedido 4 RetornoSolicitacaoCancelamento 4 TipoTrackingDocumentacao 3 "
     u"TipoPedido 3 PagamentoMaritimo 4 SituacaoNFeSefaz 3 ModalidadePagamentoFrete 4 "
     u"TipoCalculoCargaFracionada 3 StatusPedidoEmbarcador 8 StatusEXP 8 StatusNfe 2 "
     u"TipoNotaFiscalIntegrada 2 SeguradoraAverbacao 6 SituacaoAverbacaoFechamento 4 ResponsavelSeguro 2 "
     u"SituacaoFatura 9 StatusTitulo 7 SituacaoDocumento 4 TipoDocumentoRetorno 4 TipoModalMDFe 3"},
};

std::vector<const soap::Type*> EnumeracoesDe(const soap::Catalogue& c, const char16_t* chave)
{
    std::vector<const soap::Type*> r;
    for (const soap::Type* t : c.types())
        if (t->kind == Kind::Enumeration && t->ns == c.namespaceOf(chave)) r.push_back(t);
    return r;
}

// A catalogue of the enumeration texts and a stand-in port whose one parameter is a contract with
// an element of every enumeration of the platform (named after its namespace and itself) and the
// list of days, so that every value can be written, checked against the schemas and read back.
struct CatalogoEnumeracoes {
    QByteArray texto;
    std::unique_ptr<soap::Catalogue> catalogo;
    std::unique_ptr<test::EsquemasSoap> esquemas;

    CatalogoEnumeracoes()
    {
        texto = "namespace Teste urn:teste:tms\nin Teste\ncontract Enumeracoes\n";
        for (const Espaco& e : kEspacos)
            for (const soap::Type* t : EnumeracoesDe(tms::Catalogo(), e.chave))
                texto += "    " + (QStringView(e.prefixo).toString() + t->name).toUtf8() + ' ' + t->nameUtf8 + " (" +
                         QStringView(e.chave).toString().toUtf8() + ") optional\n";
        texto += "    Dias list of DiaSemana (Embarcador.Enumeradores) item DiaSemana optional nillable\n"
                 "port ITeste\n    namespace Teste\n    action urn:teste:tms/%operationName%\n    style document\n"
                 "    result %operationName%Result\n    op Eco -> string\n        valor Enumeracoes\n";
        catalogo.reset(new soap::Catalogue({{"Namespaces", tms::contracts::kNamespaces},
                                            {"Serializacao", tms::contracts::kSerializacao},
                                            {"Enumeradores", tms::contracts::kEnumeradores},
                                            {"EnumeradoresEmbarcador", tms::contracts::kEnumeradoresEmbarcador},
                                            {"Teste", texto.constData()}}));
        esquemas = std::make_unique<test::EsquemasSoap>(*catalogo);
    }
    const soap::PortType& porta() const { return *catalogo->port(u"ITeste"); }
    const soap::Operation& eco() const { return porta().operations[0]; }
    QByteArray escreve(const soap::Value& argumentos) const
    {
        return soap::WriteRequest(porta(), eco(), argumentos, platform::SoapVersion::Soap11);
    }
    std::unique_ptr<soap::Value> le(const QByteArray& texto) const { return soap::ReadMessage(*eco().request, texto, 1 << 24); }
};

const CatalogoEnumeracoes& Enumeracoes()
{
    static const CatalogoEnumeracoes c;
    return c;
}

// Each namespace's enumerations in the order of its table, each with its number of values; the
// ones the tables single out with their lengths, ends and the positions callers decide by; wire
// spellings letter for letter.
TEST(EnumeradoresTms, EachNamespaceHoldsItsEnumerationsAsTabled)
{
    const soap::Catalogue& c = tms::Catalogo();
    for (const Espaco& e : kEspacos) {
        SCOPED_TRACE(QStringView(e.chave).toString().toStdString());
        QStringList declaradas;
        for (const soap::Type* t : EnumeracoesDe(c, e.chave)) declaradas << t->name + u' ' + QString::number(t->values.size());
        EXPECT_EQ(declaradas.join(u' ').toStdString(), QStringView(e.tabela).toString().toStdString());
    }
    struct Caso {
        const char16_t* chave;
        const char16_t* nome;
        int valores;
        const char16_t* primeiro;
        const char16_t* ultimo;
        int posicao = -1; // a value callers name by position, when the table singles one out
        const char16_t* naPosicao = nullptr;
    };
    const Caso casos[] = {
        {u"Enumerador", u"OrgaoEmissorRG", 17, u"Nenhum", u"SEJUSP"},
        {u"Embarcador.Enumeradores", u"TipoIntegracao", 117, u"NaoInformada", u"Deca", 1, u"NaoPossuiIntegracao"},
        {u"Embarcador.Enumeradores", u"DiaSemana", 7, u"Domingo", u"Sabado"},
        {u"Dominio.Enumeradores", u"StatusMDFe", 13, u"Todos", u"EventoInclusaoMotoristaEnviado"},
        {u"Embarcador.Enumeradores", u"TipoModeloVeicularCarga", 5, u"SemModeloVeicular", u"Tracao", 3, u"Reboque"},
        {u"Embarcador.Enumeradores", u"RetornoSolicitacaoCancelamento", 4, u"Cancelada", u"AguardandoAprovacao", 2, u"CancelamentoRejeitado"},
        {u"Embarcador.Enumeradores", u"SituacaoCarga", 17, u"NaLogistica", u"PermiteCTeManual", 5, u"PendeciaDocumentos"},
        {u"Embarcador.Enumeradores", u"SituacaoCTeSefaz", 18, u"Autorizada", u"AnuladoGerencialmente", 16, u"ContingenciaFSDA"},
        {u"Embarcador.Enumeradores", u"SituacaoFilial", 9, u"SemSitaucao", u"DesativadoCriadoComErro", 1, u"RecibidoDeMRDR"},
        {u"Embarcador.Enumeradores", u"SituacaoDigitalizacaoCanhoto", 6, u"Todas", u"Cancelada", 2, u"AgAprovocao"},
        {u"Embarcador.Enumeradores", u"TipoContaBanco", 4, u"Nenhum", u"Salario", 2, u"Poupança"},
        {u"Embarcador.Enumeradores", u"TipoEmbarcacao", 56, u"Nenhum", u"Psv", 50, u"LançamentoDeLinhas"},
        {u"Embarcador.Enumeradores", u"TipoDocumentoRetorno", 4, u"Nenhum", u"Todos", 1, u"PDF"},
        {u"Embarcador.Enumeradores", u"TipoNotaFiscalIntegrada", 2, u"Faturamento", u"RemessaPallet"},
        {u"Embarcador.Enumeradores", u"TipoTipoSubareaCliente", 6, u"Portaria", u"Descarregamento"},
        {u"Embarcador.Enumeradores", u"Vazio", 3, u"Todos", u"Volta"},
        {u"Embarcador.Enumeradores", u"ModalidadePagamentoFrete", 4, u"Pago", u"NaoDefinido", 1, u"A_Pagar"},
        {u"Dominio.Enumeradores", u"TipoPagamento", 3, u"Pago", u"Outros", 1, u"A_Pagar"},
        {u"Dominio.Enumeradores", u"UnidadeMedida", 7, u"M3", u"M3_ST"},
        {u"Dominio.Enumeradores", u"TipoSeguro", 6, u"Remetente", u"Tomador_Servico", 4, u"Emitente_CTE"},
        {u"Dominio.Enumeradores", u"TipoPessoa", 2, u"Fisica", u"Juridica"},
        {u"Dominio.Enumeradores", u"OpcaoSimNao", 3, u"Nao", u"Todos"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QStringView(k.nome).toString().toStdString());
        const soap::Type* t = c.typeIn(k.chave, k.nome);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->kind, Kind::Enumeration);
        EXPECT_EQ(t->values.size(), k.valores);
        EXPECT_EQ(t->values.first(), QStringView(k.primeiro));
        EXPECT_EQ(t->values.last(), QStringView(k.ultimo));
        if (k.posicao >= 0) {
            EXPECT_EQ(t->values.value(k.posicao), QStringView(k.naPosicao));
        }
    }
    // The type two services name UnidadeMedida2 travels as UnidadeMedida, apart from the contract
    // of that name by namespace.
    EXPECT_EQ(c.typeIn(u"Dominio.Enumeradores", u"UnidadeMedida2"), nullptr);
    EXPECT_TRUE(c.typeIn(u"Dominio.Enumeradores", u"UnidadeMedida")->notes.contains(u"WSCargas.UnidadeMedida2"));
    // Every enumeration of the load service's own table and of the two namespaces' tables, and no
    // enumeration elsewhere.
    int todas = 0;
    for (const soap::Type* t : c.types()) todas += t->kind == Kind::Enumeration;
    EXPECT_EQ(todas, 105);
    EXPECT_EQ(c.typeIn(u"Embarcador.Enumeradores", u"ArrayOfDiaSemana")->item, c.typeIn(u"Embarcador.Enumeradores", u"DiaSemana"));
}

// Round k writes every enumeration at its value k (modulo its length): after as many rounds as
// the longest has values, every value name of every enumeration has been written, passed by the
// schemas and read back to its ordinal.
TEST(EnumeradoresTms, EveryValueOfEveryEnumerationIsWrittenByNameAndReadBack)
{
    const CatalogoEnumeracoes& e = Enumeracoes();
    const soap::Type& contrato = *e.catalogo->typeIn(u"Teste", u"Enumeracoes");
    ASSERT_EQ(contrato.elements.size(), 106u);
    qsizetype rodadas = 0;
    for (const soap::Element& el : contrato.elements)
        if (el.type->kind == Kind::Enumeration) rodadas = std::max(rodadas, el.type->values.size());
    ASSERT_EQ(rodadas, 117);
    int escritos = 0;
    for (qsizetype k = 0; k < rodadas; ++k) {
        SCOPED_TRACE(k);
        soap::Value argumentos(*e.eco().request);
        soap::Value& v = argumentos.newContract(u"valor");
        for (const soap::Element& el : contrato.elements)
            if (el.type->kind == Kind::Enumeration) v.setOrdinal(el.name, int(k % el.type->values.size()));
        const QByteArray texto = e.escreve(argumentos);
        ASSERT_EQ(e.esquemas->erros(texto).toStdString(), "");
        const std::unique_ptr<soap::Value> lido = e.le(texto);
        const soap::Value& l = *lido->contract(u"valor");
        for (const soap::Element& el : contrato.elements) {
            if (el.type->kind != Kind::Enumeration) continue;
            const QString& nome = el.type->values[k % el.type->values.size()];
            ASSERT_TRUE(texto.contains('>' + nome.toUtf8() + "</")) << el.name.toStdString() << ": " << nome.toStdString();
            ASSERT_TRUE(l.stored(el.name)) << el.name.toStdString();
            ASSERT_EQ(l.enumName(el.name), nome) << el.name.toStdString();
            if (k < el.type->values.size()) ++escritos;
        }
    }
    int valores = 0;
    for (const soap::Type* t : tms::Catalogo().types())
        if (t->kind == Kind::Enumeration) valores += int(t->values.size());
    EXPECT_EQ(escritos, valores) << "every value name once at least";
}

// An element never set is left out though it reads as its first value; set to its first value
// it is written. A list of days is one DiaSemana item a day, in the list's order, in the
// enumerations' namespace. A value name two enumerations share is read by the element's type.
TEST(EnumeradoresTms, UnsetIsLeftOutFirstValueIsWrittenAndDaysKeepTheirOrder)
{
    const CatalogoEnumeracoes& e = Enumeracoes();
    soap::Value argumentos(*e.eco().request);
    soap::Value& v = argumentos.newContract(u"valor");
    EXPECT_EQ(v.enumName(u"Dominio_StatusMDFe"), "Todos");
    EXPECT_EQ(v.enumName(u"Dominio_OpcaoSimNao"), "Nao");
    EXPECT_EQ(v.enumName(u"Embarcador_TipoNotaFiscalIntegrada"), "Faturamento");
    v.setEnum(u"Dominio_StatusMDFe", u"Todos");
    v.setOrdinal(u"Embarcador_TipoDocumentoRetorno", 1);
    v.setEnum(u"Dominio_UnidadeMedida", u"M3_ST");
    soap::List& dias = v.newList(u"Dias");
    for (const char16_t* d : {u"Domingo", u"Segunda", u"Terca", u"Quarta", u"Quinta", u"Sexta", u"Sabado"}) dias.appendEnum(d);
    const QByteArray texto = e.escreve(argumentos);
    EXPECT_EQ(e.esquemas->erros(texto).toStdString(), "");

    const QString t = QStringLiteral("{urn:teste:tms}");
    const QString n = QStringLiteral("{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores}");
    QStringList esperado{t + u"Eco"_s,
                         u" "_s + t + u"valor"_s,
                         u"  "_s + t + u"Dominio_StatusMDFe"_s,
                         u"  "_s + t + u"Dominio_UnidadeMedida"_s,
                         u"  "_s + t + u"Embarcador_TipoDocumentoRetorno"_s,
                         u"  "_s + t + u"Dias"_s};
    for (int i = 0; i < 7; ++i) esperado << u"   "_s + n + u"DiaSemana"_s;
    EXPECT_EQ(test::ElementosDe(texto).join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
    EXPECT_TRUE(texto.contains(">Todos</")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(">PDF</"));
    EXPECT_TRUE(texto.contains(">M3_ST</"));
    EXPECT_FALSE(texto.contains("OpcaoSimNao")) << "never set";
    EXPECT_LT(texto.indexOf(">Domingo<"), texto.indexOf(">Segunda<"));
    EXPECT_LT(texto.indexOf(">Sexta<"), texto.indexOf(">Sabado<"));

    const std::unique_ptr<soap::Value> lido = e.le(texto);
    const soap::Value& l = *lido->contract(u"valor");
    EXPECT_TRUE(l.stored(u"Dominio_StatusMDFe"));
    EXPECT_EQ(l.ordinal(u"Dominio_StatusMDFe"), 0);
    EXPECT_EQ(l.ordinal(u"Embarcador_TipoDocumentoRetorno"), 1);
    EXPECT_FALSE(l.stored(u"Dominio_OpcaoSimNao"));
    ASSERT_EQ(l.list(u"Dias")->size(), 7);
    for (qsizetype i = 0; i < 7; ++i) EXPECT_EQ(l.list(u"Dias")->toInt(i), i);

    // "Outros" is TipoPagamento's 2, TipoTomador's 6 and EstadoCivil's 0; "Todos" StatusMDFe's 0
    // and TipoDocumentoRetorno's 3.
    soap::Value compartilhados(*e.eco().request);
    soap::Value& c = compartilhados.newContract(u"valor");
    for (const char16_t* el : {u"Dominio_TipoPagamento", u"Dominio_TipoTomador", u"Embarcador_EstadoCivil"}) c.setEnum(el, u"Outros");
    for (const char16_t* el : {u"Dominio_StatusMDFe", u"Embarcador_TipoDocumentoRetorno"}) c.setEnum(el, u"Todos");
    const std::unique_ptr<soap::Value> outros = e.le(e.escreve(compartilhados));
    const soap::Value& o = *outros->contract(u"valor");
    EXPECT_EQ(o.ordinal(u"Dominio_TipoPagamento"), 2);
    EXPECT_EQ(o.ordinal(u"Dominio_TipoTomador"), 6);
    EXPECT_EQ(o.ordinal(u"Embarcador_EstadoCivil"), 0);
    EXPECT_EQ(o.ordinal(u"Dominio_StatusMDFe"), 0);
    EXPECT_EQ(o.ordinal(u"Embarcador_TipoDocumentoRetorno"), 3);
}

} // namespace
