// base/'s import slot as xml_import fills it, on real PostgreSQL over the seed importacao_xml: the
// load of a document for its kind (the issuer's CNPJ read, a refused text raising), the category
// exit refused before a load, and the modal show of the newest form with the fields the caller set.
#include "SessaoImportacao.h"

#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"
#include "entry_notes/xml_import/ImportacaoPelaJanela.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/Error.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

QByteArray Documento(const char* nome)
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return f.readAll();
}

class ImportacaoPelaJanelaTeste : public test::SessaoImportacao {
protected:
    void SetUp() override { RegistraImportacaoDocumento(); }
    void TearDown() override { entry_notes::FabricaImportacao() = nullptr; }
};

TEST_F(ImportacaoPelaJanelaTeste, TheLoadTheRefusedTextAndTheModalShowWithTheCallersFields)
{
    ASSERT_TRUE(entry_notes::FabricaImportacao());
    auto importacao = entry_notes::FabricaImportacao()(*banco_, nullptr);
    EXPECT_THROW(importacao->categoriaEntrada(1), platform::Error) << "no document loaded yet";

    const QByteArray cortado = Documento("nfe400_regime_normal.xml").left(700);
    try {
        importacao->carrega(cortado, u"NFE"_s);
        ADD_FAILURE() << "a cut text was loaded";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"XML recusado: "_s)) << e.what();
    }
    EXPECT_TRUE(importacao->CNPJEmitente().isEmpty());

    importacao->CodigoEmpresa = 91;
    importacao->UfEmpresa = u"MS"_s;
    importacao->nChaveAcesso = u"chave"_s;
    importacao->carrega(Documento("nfe400_regime_normal.xml"), u"NFE"_s);
    EXPECT_EQ(importacao->CNPJEmitente(), u"11222333000181"_s);
    importacao->codigo_fornecedor = 9111;
    importacao->nEspecie = u"NFE"_s;

    test::ScriptedUi ui;
    QString classe;
    double empresa = 0, fornecedor = 0;
    QString chave, especie, uf;
    ui.onModal([&](QDialog& d) {
        classe = QString::fromLatin1(d.metaObject()->className());
        if (auto* janela = qobject_cast<JanelaImportacao*>(&d)) {
            MotorImportacao& m = janela->motor();
            empresa = m.CodigoEmpresa;
            fornecedor = m.codigo_fornecedor;
            chave = m.nChaveAcesso;
            especie = m.nEspecie;
            uf = m.UfEmpresa;
        }
        return int(QDialog::Rejected);
    });
    importacao->mostraModal();
    EXPECT_EQ(classe, u"tulva::entry_notes::xml_import::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"_s);
    EXPECT_EQ(empresa, 91);
    EXPECT_EQ(fornecedor, 9111);
    EXPECT_EQ(chave, u"chave"_s);
    EXPECT_EQ(especie, u"NFE"_s);
    EXPECT_EQ(uf, u"MS"_s);
}

} // namespace
