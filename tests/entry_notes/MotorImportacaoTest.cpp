// The import engine's load on real PostgreSQL over the seed importacao_xml and the fixtures of
// tests/entry_notes/fixtures/xml/: the issuer by CNPJ, by CPF, by the caller's supplier and an
// entity that is no supplier, "Entidade não cadastrada" in each generation, a company without its
// EMPRESA row, the referenced documents found and not found, the refusals leaving the engine as it
// was, the two calling orders with the unattended flag's scope, each import's own kind.
#include "SessaoImportacao.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/tax_rules/TF_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/FakeHttpServer.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <tuple>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

QByteArray Fixture(const char* nome)
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return f.readAll();
}

class Motor : public test::SessaoImportacao {
protected:
    void TearDown() override { entry_notes::ImportacaoMultiCTeAtiva = false; }

    // An engine loaded the interactive way; the title step notes whether it may ask for advances.
    std::unique_ptr<MotorImportacao> Carrega(Geracao g, const char* arquivo, const char* especie, double empresa = 91, double fornecedor = 0)
    {
        auto motor = std::make_unique<MotorImportacao>(g, *banco_);
        motor->passoTitulos = [this](MotorImportacao&, bool adiantamentos) { titulos_.push_back(adiantamentos); };
        ImportacaoInterativa(*motor, {empresa, QString::fromLatin1(especie), {}, u"MS"_s, fornecedor}, Fixture(arquivo), {}, {});
        return motor;
    }

    std::vector<bool> titulos_;
};

TEST_F(Motor, TheIssuerByCnpjCpfTheCallersSupplierAndAnEntityThatIsNoSupplier)
{
    const struct {
        const char* caso;
        const char* arquivo;
        const char* especie;
        double fornecedor;
        double codFornec, entidade;
        const char* uf;
        const char* nome;
        int natureza;
        const char* naturezaTexto;
        int enqCliente, enqFornecedor;
        const char* enqClienteTexto;
        const char* enqFornecedorTexto;
    } casos[] = {
        {"por CNPJ", "nfe400_regime_normal.xml", "NFE", 0, 9111, 9101, "MS", "INSUMOS PANTANAL LTDA", 1, "Distribuidor", 1, 0, "Consumidor", "Nulo"},
        {"por CPF", "nfe400_simples_cpf.xml", "NFE", 0, 9112, 9102, "MS", "JOAO PEREIRA DA SILVA", 0, "Nulo", 2, 2, "Simples Nacional", "Simples Nacional"},
        {"pelo fornecedor do chamador", "nfe400_regime_normal.xml", "NFE", 9114, 9114, 9104, "PR", "EMBALAGENS PRATA SA", 7, "", 0, 0, "Nulo", "Nulo"},
        {"entidade sem fornecedor", "cte400_normal.xml", "CTE", 0, 0, 9103, "SP", "TRANSPORTES PAULISTAS LTDA", 0, "Nulo", 0, 0, "Nulo", "Nulo"},
    };
    for (const auto& c : casos) {
        const auto m = Carrega(Geracao::V3, c.arquivo, c.especie, 91, c.fornecedor);
        EXPECT_EQ(m->codFornec, c.codFornec) << c.caso;
        EXPECT_EQ(m->codigo_fornecedor, c.codFornec) << c.caso;
        EXPECT_EQ(m->codFornecNf, c.codFornec) << c.caso;
        EXPECT_EQ(m->IdEntidade, c.entidade) << c.caso;
        EXPECT_EQ(m->UF, QString::fromLatin1(c.uf)) << c.caso;
        EXPECT_EQ(m->tela.L_Remetente, QString::fromLatin1(c.nome)) << c.caso;
        EXPECT_EQ(m->NaturezaEstabelecimento, c.natureza) << c.caso;
        EXPECT_EQ(m->NaturezaEstabelecimentoDescricao, QString::fromUtf8(c.naturezaTexto)) << c.caso;
        EXPECT_EQ(m->EnquadramentoCliente, c.enqCliente) << c.caso;
        EXPECT_EQ(m->EnquadramentoFornecedor, c.enqFornecedor) << c.caso;
        EXPECT_EQ(m->EnquadramentoClienteDescricao, QString::fromUtf8(c.enqClienteTexto)) << c.caso;
        EXPECT_EQ(m->EnquadramentoFornecedorDescricao, QString::fromUtf8(c.enqFornecedorTexto)) << c.caso;
        EXPECT_TRUE(m->Confere) << c.caso;
    }
}

TEST_F(Motor, AnNFeLoadedIntoTheNewestForm)
{
    const auto m = Carrega(Geracao::V3, "nfe400_regime_normal.xml", "NFE");
    EXPECT_EQ(m->TipoDocumentoImportado, u"NFe"_s);
    EXPECT_EQ(m->CNPJEmitente, u"11222333000181"_s);
    EXPECT_EQ(m->CNPJDestinatario, u"98765432000110"_s);
    EXPECT_EQ(m->cabecalho().ChaveAcessoNFe, u"NFe50261211222333000181550010000006011000006015"_s);
    EXPECT_EQ(m->UfDestinatario, u"MS"_s);
    EXPECT_EQ(m->tela.L_Documento, u"601"_s);
    EXPECT_EQ(m->tela.L_Valor, u"3331.20"_s);
    EXPECT_EQ(m->tela.edt_DataEmi, u"10/12/2026"_s);
    EXPECT_FALSE(m->tela.edt_DataEmiHabilitado);
    EXPECT_EQ(m->tela.alturaGrade, 262);
    EXPECT_TRUE(m->tela.btnPreview);
    EXPECT_FALSE(m->tela.grpDocReferenciados);
    EXPECT_FALSE(m->tela.pTituloPagar);
    EXPECT_TRUE(m->tela.lbPreenchimento);
    EXPECT_FALSE(m->tela.pnlDocRefNaoEncontrado);
    EXPECT_EQ(m->contadorTitulos, 1);
    EXPECT_EQ(titulos_, std::vector<bool>{true});
    EXPECT_EQ(m->RxMemoryDocRelacionados.recordCount(), 0);
    EXPECT_EQ(m->RxMemoryData.recordCount(), 0);
    // The withheld-ST formats, in order, and the company's materials parameters.
    ASSERT_EQ(m->Q_FormatoST.recordCount(), 3);
    m->Q_FormatoST.first();
    EXPECT_TRUE(m->Q_FormatoST[u"ID"_s].isNull());
    m->Q_FormatoST.last();
    EXPECT_EQ(m->Q_FormatoST[u"ID"_s].asInteger(), 2);
    EXPECT_EQ(m->Q_FormatoST[u"DESCRICAO"_s].asString(), u"ICMS/ST Apurado no Momento da Entrada no Estabelecimento"_s);
    ASSERT_EQ(m->Q_ParametrosMateriais.recordCount(), 1);
    EXPECT_EQ(m->Q_ParametrosMateriais[u"codigo_grupo_tensao"_s].asString(), u"A4"_s);
    // The text is kept as received.
    EXPECT_EQ(m->documento()->text, Fixture("nfe400_regime_normal.xml"));
    // The working state of the later steps is as created: no mapping applied yet, no category's
    // flags, links, rule or save values, and no prefix for the save's messages.
    EXPECT_EQ(m->old_Categoria, 0);
    EXPECT_EQ(m->nValotTotalNF, 0);
    EXPECT_EQ(m->calcula_qtd, 0);
    EXPECT_FALSE(m->permiteAlterarAliqPISCOFINS);
    EXPECT_EQ(m->vRealizaApontamentoRetornoNotaRemessa + m->vCategoriaServico + m->vIdModalidadeTransporte
                  + m->vPermiteTrasporteInterestadual,
              0);
    EXPECT_EQ(m->solicita_boletim_ocorrencia + m->contrato_despesa + m->ordem_compra_animais, 0);
    EXPECT_TRUE(m->NumeroTitulo.isEmpty());
    EXPECT_EQ(m->SeqTituloPagar, 0);
    EXPECT_EQ(m->ClienteBOCodigo, 0);
    EXPECT_TRUE(m->ClienteBOCnpj.isEmpty());
    EXPECT_FALSE(m->vImpostoEntradaAutomatico);
    EXPECT_FALSE(m->vDataImpostoEntradaAutomatico.isValid());
    EXPECT_TRUE(m->SQLRegraCFOPNFE.isEmpty());
    EXPECT_TRUE(m->SQLRegraCFOPCTE.isEmpty());
    EXPECT_EQ(m->IdClassificacaoFiscal, 0);
    EXPECT_EQ(m->ordemCompraDireta, 0);
    EXPECT_FALSE(m->geraCustoMedio);
    EXPECT_EQ(m->CodigoProdutoAux, 0);
    EXPECT_FALSE(m->FormatoIcmsStRetido.isValid());
    EXPECT_TRUE(m->nNF.isEmpty());
    EXPECT_TRUE(m->Confere);
}

TEST_F(Motor, ACompanyWithoutItsRowReadsNoState)
{
    const auto m = Carrega(Geracao::V3, "nfe400_regime_normal.xml", "NFE", 92);
    EXPECT_EQ(m->UfDestinatario, QString());
    EXPECT_TRUE(m->Confere);
    EXPECT_EQ(m->Q_ParametrosMateriais.recordCount(), 0);
}

TEST_F(Motor, TheReferencedDocumentsFoundAndNotFound)
{
    const auto m = Carrega(Geracao::V3, "cte400_normal.xml", "CTE");
    EXPECT_EQ(m->TipoDocumentoImportado, u"CTe"_s);
    EXPECT_EQ(m->tela.alturaGrade, 210);
    EXPECT_TRUE(m->tela.pTituloPagar);
    EXPECT_TRUE(m->tela.grpDocReferenciados);
    EXPECT_FALSE(m->tela.btnPreview);
    platform::MemDataset& d = m->RxMemoryDocRelacionados;
    ASSERT_EQ(d.recordCount(), 2);
    d.first();
    EXPECT_EQ(d[u"chaveacesso"_s].asString(), test::ChaveAcesso(u"35"_s, u"2612"_s, u"22333444000105"_s, u"55"_s, u"1"_s, u"5501"_s, u"1"_s, u"5501"_s));
    EXPECT_EQ(d[u"NotaEntradaNaoEncontrada"_s].asInteger(), 0);
    EXPECT_EQ(d[u"sequencial_nota_enbtrada"_s].asFloat(), 9190);
    EXPECT_EQ(d[u"Nota"_s].asFloat(), 5501);
    EXPECT_EQ(d[u"serie"_s].asString(), u"1"_s);
    EXPECT_EQ(d[u"Mod"_s].asString(), u"55"_s);
    EXPECT_EQ(d[u"especie"_s].asString(), u"NFE"_s);
    EXPECT_EQ(d[u"DataEmissao"_s].asString(), u"15/12/2026"_s);
    EXPECT_EQ(d[u"Valor"_s].asString().toDouble(), 45000.0);
    d.next();
    EXPECT_EQ(d[u"NotaEntradaNaoEncontrada"_s].asInteger(), 1);
    EXPECT_EQ(d[u"sequencial_nota_enbtrada"_s].asFloat(), 0);
    EXPECT_EQ(d[u"Nota"_s].asFloat(), 5502);
    EXPECT_EQ(d[u"serie"_s].asString(), u"002"_s);
    EXPECT_EQ(d[u"Mod"_s].asString(), u"55"_s);
    EXPECT_EQ(d[u"especie"_s].asString(), u"NFe"_s);
    EXPECT_TRUE(d[u"DataEmissao"_s].asString().isEmpty());
    EXPECT_TRUE(d[u"Valor"_s].isNull());

    const auto comp = Carrega(Geracao::V3, "cte400_complemento.xml", "CTE");
    ASSERT_EQ(comp->RxMemoryDocRelacionados.recordCount(), 1);
    EXPECT_EQ(comp->RxMemoryDocRelacionados[u"especie"_s].asString(), u"CTe"_s);
    EXPECT_EQ(comp->RxMemoryDocRelacionados[u"NotaEntradaNaoEncontrada"_s].asInteger(), 1);
    EXPECT_EQ(comp->RxMemoryDocRelacionados[u"Nota"_s].asFloat(), 702);

    // The middle form: the company's issued NF-e of the key, no not-found flag.
    const auto v2 = Carrega(Geracao::V2, "cte300.xml", "CTE");
    EXPECT_EQ(v2->tela.alturaGrade, 135);
    platform::MemDataset& r = v2->RxMemoryDocRelacionados;
    ASSERT_EQ(r.recordCount(), 2);
    r.first();
    EXPECT_EQ(r[u"Nota"_s].asFloat(), 5501);
    EXPECT_EQ(r[u"DataEmissao"_s].asString(), u"15/12/2026"_s);
    EXPECT_EQ(r[u"especie"_s].asString(), u"NFe"_s);
    EXPECT_EQ(r[u"Mod"_s].asString(), u"NFe"_s);
    EXPECT_TRUE(r[u"NotaEntradaNaoEncontrada"_s].isNull());
    r.next();
    EXPECT_TRUE(r[u"Nota"_s].isNull());
    const auto papel = Carrega(Geracao::V2, "cte200.xml", "CTE");
    ASSERT_EQ(papel->RxMemoryDocRelacionados.recordCount(), 2);
    papel->RxMemoryDocRelacionados.first();
    EXPECT_EQ(papel->RxMemoryDocRelacionados[u"especie"_s].asString(), u"NF"_s);
    EXPECT_EQ(papel->RxMemoryDocRelacionados[u"Nota"_s].asFloat(), 4512);
    EXPECT_EQ(papel->RxMemoryDocRelacionados[u"Valor"_s].asString(), u"12000.00"_s);

    // Each row's number, once written, runs the title handler: both rows of the newest form, the
    // found row only of the middle one (the other has no number).
    for (const auto& [g, arquivo, notas] : {std::tuple{Geracao::V3, "cte400_normal.xml", std::vector<double>{5501, 5502}},
                                            std::tuple{Geracao::V2, "cte300.xml", std::vector<double>{5501}}}) {
        MotorImportacao motor(g, *banco_);
        std::vector<double> vistas;
        motor.RxMTitulosfornecedorChange = [&](MotorImportacao& mm) { vistas.push_back(mm.RxMemoryDocRelacionados[u"Nota"_s].asFloat()); };
        ImportacaoInterativa(motor, {91, u"CTE"_s, {}, u"MS"_s, 0}, Fixture(arquivo), {}, {});
        EXPECT_EQ(vistas, notas) << arquivo;
    }
}

// An emission date whose characters form no day is left for the user to type, as a missing one.
TEST_F(Motor, AnEmissionDateThatIsNoDayIsLeftToTheUser)
{
    for (const Geracao g : {Geracao::V3, Geracao::V2}) {
        QByteArray texto = Fixture("cte300.xml");
        texto.replace("<dhEmi>2019-07-22T14:05:00-03:00</dhEmi>", "<dhEmi>2026-02-30T14:05:00-03:00</dhEmi>");
        MotorImportacao m(g, *banco_);
        ImportacaoInterativa(m, {91, u"CTE"_s, {}, u"MS"_s, 0}, texto, {}, {});
        EXPECT_EQ(m.cabecalho().DataEmissao, u"30/02/2026"_s);
        EXPECT_TRUE(m.tela.edt_DataEmi.isEmpty()) << static_cast<int>(g);
        EXPECT_TRUE(m.tela.edt_DataEmiHabilitado) << static_cast<int>(g);
        EXPECT_TRUE(m.Confere);
        EXPECT_EQ(m.tela.L_Remetente, u"TRANSPORTES PAULISTAS LTDA"_s);
    }
}

TEST_F(Motor, AnIssuerNotRegisteredInEachGeneration)
{
    QByteArray texto = Fixture("cte400_normal.xml");
    texto.replace("<emit><CNPJ>12345678000195</CNPJ>", "<emit><CNPJ>99888777000166</CNPJ>");
    ASSERT_EQ(platform::schemaErrors(texto, u"cte-PL_CTe_400/procCTe_v4.00.xsd"_s), QString());
    for (Geracao g : {Geracao::V3, Geracao::V2, Geracao::V1}) {
        test::ScriptedUi ui;
        ui.answer(QMessageBox::Ok);
        MotorImportacao m(g, *banco_);
        bool titulos = false;
        m.passoTitulos = [&](MotorImportacao&, bool) { titulos = true; };
        m.CodigoEmpresa = 91;
        m.nEspecie = u"CTE"_s;
        m.XMLDocument1 = texto;
        m.ExecutaWS(u"CTE"_s);
        if (g == Geracao::V3) {
            try {
                m.FormShow();
                ADD_FAILURE() << "no error";
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.message(), u"Entidade não cadastrada"_s);
            }
            EXPECT_TRUE(ui.messages().isEmpty());
        } else {
            EXPECT_THROW(m.FormShow(), platform::Abort);
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_EQ(ui.messages().front().text, u"Entidade não cadastrada"_s);
            EXPECT_EQ(ui.messages().front().title(), u"Importação XML"_s);
        }
        // The header stays, nothing after it happened.
        EXPECT_EQ(m.cabecalho().NumeroNota, u"702"_s);
        EXPECT_EQ(m.tela.L_Remetente, QString());
        EXPECT_EQ(m.codFornec, 0);
        EXPECT_FALSE(m.Confere);
        EXPECT_FALSE(titulos);
        EXPECT_EQ(m.RxMemoryDocRelacionados.recordCount(), 0);
    }
}

TEST_F(Motor, ARefusedDocumentLeavesTheEngineAsItWasAndWritesNothing)
{
    const auto contagem = [&] {
        return banco_->scalar(u"SELECT (SELECT count(*) FROM tulva_mat.nota_entrada) + (SELECT count(*) FROM tulva_fin.titulo_pagar)"_s).toInt();
    };
    const int antes = contagem();
    QTemporaryDir pasta;
    QFile segredo(pasta.filePath(u"segredo.txt"_s));
    ASSERT_TRUE(segredo.open(QIODevice::WriteOnly));
    segredo.write("SEGREDO-LOCAL");
    segredo.close();
    std::atomic<int> pedidos{0};
    test::FakeHttpServer servidor;
    servidor.get(".*", [&](const httplib::Request&, httplib::Response& r) {
        ++pedidos;
        r.set_content("x", "text/plain");
    });
    servidor.start();

    const QByteArray nfe = Fixture("nfe400_regime_normal.xml");
    const QByteArray corpo = nfe.mid(nfe.indexOf("<nfeProc"));
    const QByteArray natureza = "<natOp>Venda de mercadoria</natOp>";
    auto comEntidade = [&](const QByteArray& declaracoes, const QByteArray& uso) {
        return "<?xml version=\"1.0\"?><!DOCTYPE nfeProc [" + declaracoes + "]>" + QByteArray(corpo).replace(natureza, "<natOp>" + uso + "</natOp>");
    };
    QByteArray outroNamespace = nfe;
    outroNamespace.replace("xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "xmlns=\"http://www.portalfiscal.inf.br/outra\"");
    QByteArray foraDoEsquema = nfe;
    foraDoEsquema.replace(natureza, "");
    const QString semPacotes = pasta.filePath(u"vazia"_s);
    QDir().mkpath(semPacotes);

    const struct {
        const char* caso;
        QByteArray texto;
        QList<QPair<QString, QVariant>> ajustes;
        const char* motivo;
    } casos[] = {
        {"mal formado", nfe.left(900), {}, "XML mal formado"},
        {"entidade externa num arquivo", comEntidade("<!ENTITY x SYSTEM \"file://" + segredo.fileName().toUtf8() + "\">", "&x;"), {}, "DOCTYPE"},
        {"expansão em cadeia", comEntidade("<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">", "&c;&c;&c;"), {}, "DOCTYPE"},
        {"entidade na rede", comEntidade("<!ENTITY y SYSTEM \"" + servidor.url(u"/e"_s).toUtf8() + "\">", "&y;"), {}, "DOCTYPE"},
        {"acima do limite", nfe, {{u"xml/tamanho_maximo"_s, 4096}}, "limite de 4096 bytes"},
        {"outro namespace", outroNamespace, {}, "namespace"},
        {"CT-e lido como NF-e", Fixture("cte400_normal.xml"), {}, "é um CT-e"},
        {"fora do esquema", foraDoEsquema, {}, "não segue o esquema"},
        {"sem a pasta do pacote", nfe, {{u"xml/esquemas"_s, semPacotes}}, "Esquema XML não encontrado"},
    };
    for (const auto& c : casos) {
        test::ConfiguracaoDaVez configuracao(c.ajustes);
        MotorImportacao vazio(Geracao::V3, *banco_);
        vazio.XMLDocument1 = c.texto;
        try {
            vazio.ExecutaWS(u"NFE"_s);
            ADD_FAILURE() << c.caso << ": accepted";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.motivo))) << c.caso << ": " << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(u"SEGREDO"_s)) << c.caso;
        }
        EXPECT_EQ(vazio.documento(), nullptr) << c.caso;
        EXPECT_TRUE(vazio.CNPJEmitente.isEmpty()) << c.caso;
        EXPECT_THROW(vazio.CarregaDadosNotaFiscal(), platform::Error);
        EXPECT_FALSE(vazio.Confere) << c.caso;
        EXPECT_EQ(vazio.RxMemoryDocRelacionados.recordCount(), 0) << c.caso;

        // One that had read a document keeps it and its CNPJs.
        MotorImportacao lido(Geracao::V3, *banco_);
        lido.XMLDocument1 = Fixture("nfe400_simples_cpf.xml");
        if (c.ajustes.isEmpty()) {
            lido.ExecutaWS(u"NFE"_s);
            const auto documento = lido.documento();
            lido.XMLDocument1 = c.texto;
            EXPECT_THROW(lido.ExecutaWS(u"NFE"_s), platform::Error) << c.caso;
            EXPECT_EQ(lido.documento(), documento) << c.caso;
            EXPECT_EQ(lido.CNPJEmitente, u"12345678909"_s) << c.caso;
        }
    }
    EXPECT_EQ(pedidos.load(), 0);
    EXPECT_EQ(contagem(), antes);
}

TEST_F(Motor, TheUnattendedOrderAndItsFlagAndEachImportsOwnKind)
{
    std::vector<Geracao> criados;
    std::vector<bool> flagNaGravacao;
    QString dataEntrada, dataEmissao, categoria;
    double conta = 0;
    const auto cria = [&](Geracao g) {
        criados.push_back(g);
        auto m = std::make_unique<MotorImportacao>(g, *banco_);
        m->B_GravaClick = [&](MotorImportacao& mm) {
            flagNaGravacao.push_back(entry_notes::ImportacaoMultiCTeAtiva);
            dataEntrada = mm.tela.edt_Data;
            dataEmissao = mm.tela.edt_DataEmi;
            categoria = mm.tela.edt_CategoriaEntrada;
            conta = mm.MultiCte_CONTA;
        };
        return m;
    };
    const AjustesImportacao ajustes{91, u"CTE"_s, {}, u"MS"_s, 0};
    ImportacaoAutomaticaCTe(cria, ajustes, Fixture("cte400_normal.xml"), {4101, 77, u"FRETES"_s, u"LOGISTICA"_s, 9181}, *banco_);
    ImportacaoAutomaticaCTe(cria, ajustes, Fixture("cte200.xml"), {4101, 77, u"FRETES"_s, u"LOGISTICA"_s, 9181}, *banco_);
    EXPECT_EQ(criados, (std::vector<Geracao>{Geracao::V3, Geracao::V2}));
    EXPECT_EQ(flagNaGravacao, (std::vector<bool>{true, true}));
    EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva);
    EXPECT_EQ(dataEntrada, frame::DataServidor(*banco_).date().toString(u"dd/MM/yyyy"_s));
    EXPECT_EQ(dataEmissao, u"12/02/2014"_s);
    EXPECT_EQ(categoria, u"9181"_s);
    EXPECT_EQ(conta, 0); // the middle form has no Multi CT-e fields

    // A failing run clears the flag too.
    QByteArray semEmitente = Fixture("cte400_normal.xml");
    semEmitente.replace("<emit><CNPJ>12345678000195</CNPJ>", "<emit><CNPJ>99888777000166</CNPJ>");
    EXPECT_THROW(ImportacaoAutomaticaCTe(cria, ajustes, semEmitente, {}, *banco_), platform::Error);
    EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva);

    // A text over the limit is refused by its size before anything reads it for its version: no
    // engine is made, nothing is saved, and the flag is cleared.
    {
        test::ConfiguracaoDaVez limite({{u"xml/tamanho_maximo"_s, 2048}});
        const auto feitos = criados.size();
        const auto gravados = flagNaGravacao.size();
        try {
            ImportacaoAutomaticaCTe(cria, ajustes, Fixture("cte400_normal.xml"), {}, *banco_);
            ADD_FAILURE() << "a CT-e of 3.7 KB passed a limit of 2048 bytes";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(u"limite de 2048 bytes"_s)) << e.message().toStdString();
        }
        EXPECT_EQ(criados.size(), feitos);
        EXPECT_EQ(flagNaGravacao.size(), gravados);
        EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva);
    }

    // The newest form's creation clears a flag left set, but not inside a run's scope.
    entry_notes::ImportacaoMultiCTeAtiva = true;
    MotorImportacao antigo(Geracao::V2, *banco_);
    EXPECT_TRUE(entry_notes::ImportacaoMultiCTeAtiva);
    MotorImportacao novo(Geracao::V3, *banco_);
    EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva);
    {
        EscopoImportacaoAutomatica escopo;
        MotorImportacao dentro(Geracao::V3, *banco_);
        EXPECT_TRUE(entry_notes::ImportacaoMultiCTeAtiva);
    }
    EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva);

    // Two imports open at once each keep their own kind.
    const auto nfe = Carrega(Geracao::V3, "nfe400_regime_normal.xml", "NFE");
    const auto cte = Carrega(Geracao::V3, "cte400_normal.xml", "CTE");
    EXPECT_EQ(nfe->TipoDocumentoImportado, u"NFe"_s);
    EXPECT_EQ(cte->TipoDocumentoImportado, u"CTe"_s);
    // The kinds are compared exactly: "nfe" is a CT-e.
    MotorImportacao minusculo(Geracao::V3, *banco_);
    minusculo.XMLDocument1 = Fixture("nfe400_regime_normal.xml");
    EXPECT_THROW(minusculo.ExecutaWS(u"nfe"_s), platform::Error);
}

// The form's datasets in each generation: the item row's display formats, those its opening
// sets on the rates and the zero rates of a new row; the save's grouped items (the item's fields
// but two, the material's name at 40 characters, no formats); the titles with the advances of the
// newest form; the distribution's working copy; the purchase orders by generation. The creation of
// the two newer forms makes the shared tax rules view.
TEST_F(Motor, TheDatasetsOfEachGeneration)
{
    entry_notes::tax_rules::LiberaRegrasImposto();
    const struct {
        Geracao geracao;
        const char* pisCofins; // AliquotaPis 1.65 as shown
        QStringList titulos, ordens;
        bool distribuicao, regras;
    } casos[] = {
        {Geracao::V3, "01,6500",
         {u"Fornecedor"_s, u"RazaoSocial"_s, u"NumeroDuplicata"_s, u"Valor"_s, u"Sequencial"_s, u"DataVencimento"_s, u"Aprovado"_s,
          u"Adiantamento"_s, u"SequencialTitulo"_s, u"AdiantamentoDescricao"_s},
         {u"NUMERO_ORDEM_COMPRA"_s, u"ANO_ORDEM_COMPRA"_s, u"CODIGO_EMPENHO"_s, u"PRAZO_PAGAMENTO"_s}, true, true},
        {Geracao::V2, "01,65",
         {u"Fornecedor"_s, u"RazaoSocial"_s, u"NumeroDuplicata"_s, u"Valor"_s, u"Sequencial"_s, u"DataVencimento"_s, u"Aprovado"_s},
         {u"NUMERO_ORDEM_COMPRA"_s}, true, true},
        {Geracao::V1, "01,65",
         {u"Fornecedor"_s, u"RazaoSocial"_s, u"NumeroDuplicata"_s, u"Valor"_s, u"Sequencial"_s, u"DataVencimento"_s, u"Aprovado"_s},
         {}, false, false},
    };
    for (const auto& c : casos) {
        const int g = static_cast<int>(c.geracao);
        if (!c.regras) entry_notes::tax_rules::LiberaRegrasImposto();
        MotorImportacao m(c.geracao, *banco_);
        EXPECT_EQ(!entry_notes::tax_rules::F_Nota_Entrada_Detalhe_Item_RegrasImposto.isNull(), c.regras) << g;

        platform::MemDataset& itens = m.RxMemoryData;
        itens.append();
        for (const char* f : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
            EXPECT_EQ(itens[QString::fromLatin1(f)].value(), QVariant(0.0)) << f << " " << g;
        EXPECT_TRUE(itens[u"ReducaoIcms"_s].isNull());
        itens[u"AliquotaIcms"_s].setValue(5.0);
        itens[u"AliquotaIPI"_s].setValue(12.5);
        itens[u"AliquotaPis"_s].setValue(1.65);
        itens[u"AliquotaCofins"_s].setValue(1.65);
        itens[u"ProdutoQtde"_s].setValue(1234.5);
        itens[u"ProdutoValor"_s].setValue(1234567.891);
        itens[u"QuantidadeConvertida"_s].setValue(1234.5);
        itens.post();
        EXPECT_EQ(itens[u"AliquotaIcms"_s].displayText(), u"05,00"_s) << g;
        EXPECT_EQ(itens[u"AliquotaIPI"_s].displayText(), u"12,50"_s) << g;
        EXPECT_EQ(itens[u"AliquotaPis"_s].displayText(), QString::fromLatin1(c.pisCofins)) << g;
        EXPECT_EQ(itens[u"AliquotaCofins"_s].displayText(), QString::fromLatin1(c.pisCofins)) << g;
        EXPECT_EQ(itens[u"ProdutoQtde"_s].displayText(), u"1.234,50"_s) << g;
        EXPECT_EQ(itens[u"ProdutoValor"_s].displayText(), u"1.234.567,89"_s) << g;
        EXPECT_EQ(itens[u"QuantidadeConvertida"_s].displayText(), u"1.234,500"_s) << g;

        QStringList semDois = itens.fieldNames();
        semDois.removeAll(u"AgruparMaterial"_s);
        semDois.removeAll(u"NotaRemessa"_s);
        EXPECT_EQ(m.RxMemoryDataAux.fieldNames(), semDois) << g;
        EXPECT_EQ(m.RxMemoryDataAux[u"DescricaoProdutoPara"_s].size(), 40);
        EXPECT_EQ(itens[u"DescricaoProdutoPara"_s].size(), 60);
        for (const QString& f : m.RxMemoryDataAux.fieldNames()) {
            EXPECT_TRUE(m.RxMemoryDataAux[f].displayFormat.isEmpty()) << f.toStdString();
            EXPECT_EQ(m.RxMemoryDataAux[f].type(), itens[f].type()) << f.toStdString();
        }
        EXPECT_TRUE(m.RxMemoryDataAux.active());

        EXPECT_EQ(m.RxMTitulos.fieldNames(), c.titulos) << g;
        EXPECT_EQ(m.RxMTitulos[u"Valor"_s].displayFormat, u"###,###,###,##0.00"_s);
        if (c.geracao == Geracao::V3) {
            EXPECT_EQ(m.RxMTitulos[u"AdiantamentoDescricao"_s].kind(), platform::FieldKind::Calculated);
            EXPECT_EQ(m.RxMTitulos[u"AdiantamentoDescricao"_s].size(), 40);
        }
        EXPECT_EQ(m.RxMemoryOrdemCompra.fieldNames(), c.ordens) << g;
        EXPECT_EQ(m.RxMemoryOrdemCompra.active(), c.distribuicao) << g;
        EXPECT_EQ(m.RxMDistribuicaoCustoAux.fieldNames(), m.RxMDistribuicaoCusto.fieldNames()) << g;
        EXPECT_EQ(m.RxMDistribuicaoCustoAux.fieldCount() == 8, c.distribuicao) << g;
    }
}

// Where the three generations' loads differ, one row a generation and kind: who runs the
// automatic-tax switch and the column switch, the grid height, the header's order controls, the
// fill-in hint, the withheld-ST formats, what the load empties (a CT-e without its emission date,
// of a layout without a package (3.00, 2.00, 1.04):
// the newest form empties the date the window held, the older ones keep it; occurrence reports,
// distribution), the company's state, the issuer's supplier (the oldest form: the entity) and
// its nature's text.
TEST_F(Motor, TheRowsWhereTheGenerationsDiffer)
{
    const struct {
        Geracao geracao;
        const char* arquivo;
        const char* especie;
        int trocas, colunas; // the automatic-tax switch and the column switch, times run
        int altura;
        bool controlesOC, preenchimento;
        int formatosST;
        const char* dataEmissao;    // a CT-e read without dhEmi; "-": the document keeps its date
        int boletins, distribuicao; // rows left of the one put there before the load; -1: no such dataset
        const char* ufDestinatario;
        double fornecedor;
        const char* natureza;
    } casos[] = {
        {Geracao::V3, "nfe400_regime_normal.xml", "NFE", 1, 1, 262, false, true, 3, "-", 0, 0, "MS", 9111, "Distribuidor"},
        {Geracao::V3, "cte300.xml", "CTE", 1, 1, 210, false, true, 3, "", 0, 0, "MS", 0, "Nulo"},
        {Geracao::V2, "nfe310.xml", "NFE", 1, 1, 262, true, true, 0, "-", 1, 0, "", 9111, "Distribuidor"},
        {Geracao::V2, "cte200.xml", "CTE", 1, 1, 135, false, true, 0, "01/01/2000", 1, 0, "", 0, "Nulo"},
        {Geracao::V1, "nfe200.xml", "NFE", 0, 0, 347, true, false, 0, "-", 1, -1, "", 9101, ""},
        {Geracao::V1, "cte104.xml", "CTE", 0, 0, 135, false, false, 0, "01/01/2000", 1, -1, "", 9103, ""},
    };
    for (const auto& c : casos) {
        const std::string caso = std::string(c.arquivo) + " generation " + std::to_string(static_cast<int>(c.geracao));
        MotorImportacao m(c.geracao, *banco_);
        int trocas = 0, colunas = 0;
        m.HabilitaDesabilitaImpostoEntradaAutomatico = [&](MotorImportacao&) { ++trocas; };
        m.HabilitaDesabilitaColunasImpostoAuto = [&](MotorImportacao&) { ++colunas; };
        QByteArray texto = Fixture(c.arquivo);
        const bool semData = std::string(c.dataEmissao) != "-";
        if (semData) {
            const qsizetype i = texto.indexOf("<dhEmi>"), f = texto.indexOf("</dhEmi>");
            texto.remove(i, f + 8 - i);
        }
        ImportacaoInterativa(m, {91, QString::fromLatin1(c.especie), {}, u"MS"_s, 0}, texto,
                             [&](MotorImportacao& mm) {
                                 mm.tela.edt_DataEmi = u"01/01/2000"_s; // what the window held before
                                 mm.RxMemoryBO.append();
                                 mm.RxMemoryBO[u"NF"_s].setValue(1);
                                 mm.RxMemoryBO.post();
                                 if (mm.RxMDistribuicaoCusto.active()) {
                                     mm.RxMDistribuicaoCusto.append();
                                     mm.RxMDistribuicaoCusto[u"Valor"_s].setValue(1.0);
                                     mm.RxMDistribuicaoCusto.post();
                                 }
                             },
                             {});
        EXPECT_EQ(trocas, c.trocas) << caso;
        EXPECT_EQ(colunas, c.colunas) << caso;
        EXPECT_EQ(m.tela.alturaGrade, c.altura) << caso;
        EXPECT_EQ(m.tela.controlesOrdemCompra, c.controlesOC) << caso;
        EXPECT_EQ(m.tela.lbPreenchimento, c.preenchimento) << caso;
        EXPECT_EQ(m.Q_FormatoST.recordCount(), c.formatosST) << caso;
        if (semData) {
            EXPECT_EQ(m.cabecalho().DataEmissao, u"//"_s) << caso;
            EXPECT_EQ(m.tela.edt_DataEmi, QString::fromLatin1(c.dataEmissao)) << caso;
            EXPECT_TRUE(m.tela.edt_DataEmiHabilitado) << caso;
        } else {
            EXPECT_EQ(m.tela.edt_DataEmi, m.cabecalho().DataEmissao) << caso;
            EXPECT_FALSE(m.tela.edt_DataEmiHabilitado) << caso;
        }
        EXPECT_EQ(m.RxMemoryBO.recordCount(), c.boletins) << caso;
        EXPECT_EQ(m.RxMDistribuicaoCusto.active() ? m.RxMDistribuicaoCusto.recordCount() : -1, c.distribuicao) << caso;
        EXPECT_EQ(m.UfDestinatario, QString::fromLatin1(c.ufDestinatario)) << caso;
        EXPECT_EQ(m.codFornec, c.fornecedor) << caso;
        EXPECT_EQ(m.codigo_fornecedor, c.fornecedor) << caso;
        EXPECT_EQ(m.NaturezaEstabelecimentoDescricao, QString::fromUtf8(c.natureza)) << caso;
        EXPECT_TRUE(m.Confere) << caso;
    }
}

TEST_F(Motor, TheOlderGenerationsLoad)
{
    const auto v1 = Carrega(Geracao::V1, "nfe200.xml", "NFE");
    EXPECT_EQ(v1->codFornec, 9101); // the entity's id stands for the supplier
    EXPECT_EQ(v1->codigo_fornecedor, 9101);
    EXPECT_EQ(v1->NaturezaEstabelecimentoDescricao, QString());
    EXPECT_EQ(v1->UfDestinatario, QString());
    EXPECT_EQ(v1->cabecalho().ValorIPI, u"17.50"_s);
    EXPECT_EQ(v1->tela.alturaGrade, 347);
    EXPECT_TRUE(v1->tela.controlesOrdemCompra);
    EXPECT_FALSE(v1->tela.lbPreenchimento);
    EXPECT_EQ(v1->Q_FormatoST.recordCount(), 0);
    EXPECT_EQ(v1->tela.edt_DataEmi, u"15/03/2012"_s);

    const auto v2 = Carrega(Geracao::V2, "nfe310.xml", "NFE");
    EXPECT_EQ(v2->codFornec, 9111);
    EXPECT_EQ(v2->NaturezaEstabelecimentoDescricao, u"Distribuidor"_s);
    EXPECT_EQ(v2->UfDestinatario, QString());
    EXPECT_EQ(v2->tela.alturaGrade, 262);
    EXPECT_TRUE(v2->tela.lbPreenchimento);
    EXPECT_EQ(titulos_, (std::vector<bool>{false, false}));
    EXPECT_EQ(v2->perfil().titulo, std::string("Importação de XML CTe 2.00 e NFe 3.10"));
    EXPECT_EQ(std::string(v1->perfil().botaoGravar), "&Grava");
}

} // namespace
