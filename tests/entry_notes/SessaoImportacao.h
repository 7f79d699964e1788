#pragma once

#include "frame/Biblioteca.h"
#include "frame/FrameTestSupport.h"
#include "frame/TDataModule_Library.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QString>

#include <initializer_list>
#include <span>

namespace tulva::test {

// nfe400_mapeamento.xml's form as the user fills it after the load: the entry date 10/12/2026,
// category 9181 left (its remembered mappings applied), the third item given material 91503
// with ICMS "020" and IPI "053".
inline void MapeiaDocumento(entry_notes::xml_import::JanelaImportacao& janela)
{
    janela.edt_Data->setDate(QDate(2026, 12, 10));
    janela.edt_CategoriaEntrada->setText(QStringLiteral("9181"));
    janela.edt_CategoriaEntradaExit();
    entry_notes::xml_import::MotorImportacao& m = janela.motor();
    ASSERT_EQ(m.RxMemoryData.recordCount(), 3);
    m.RxMemoryData.setRecNo(3);
    m.aplicaProduto(QStringLiteral("91503"));
    m.RxMemoryData.post();
    m.aplicaPesquisa(QStringLiteral("IcmsPara"), QStringLiteral("020"));
    m.aplicaPesquisa(QStringLiteral("IpiPara"), QStringLiteral("053"));
}

// An older form's NF-e fixture's two rows (nfe310.xml, nfe200.xml) given materials 91501 and
// 91503 and the second one's CFOP "1102", ICMS "090" and IPI "053"; where the form left the stock
// quantity empty (the oldest form converts only through a registered conversion, and KG of 91503
// has none) the user types 10.
inline void CompletaItensNfeAntiga(entry_notes::xml_import::MotorImportacao& m)
{
    m.RxMemoryData.setRecNo(1);
    m.aplicaProduto(QStringLiteral("91501"));
    m.RxMemoryData.post();
    m.RxMemoryData.setRecNo(2);
    m.aplicaProduto(QStringLiteral("91503"));
    m.RxMemoryData.post();
    m.aplicaPesquisa(QStringLiteral("CfopPara"), QStringLiteral("1102"));
    m.aplicaPesquisa(QStringLiteral("IcmsPara"), QStringLiteral("090"));
    m.aplicaPesquisa(QStringLiteral("IpiPara"), QStringLiteral("053"));
    if (m.RxMemoryData[QStringLiteral("QuantidadeConvertida")].isNull()) {
        m.RxMemoryData.edit();
        m.RxMemoryData[QStringLiteral("QuantidadeConvertida")].setValue(10.0);
        m.RxMemoryData.post();
    }
}

// The import tests' session: company 91's prepared session over seed `importacao_xml` (stored
// once per program), shared by the suite's tests, which run each in a transaction of their own.
class SessaoImportacao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco_ = SessaoPreparada(91).release();
        SemeiaSeFaltar(*banco_, "importacao_xml", QStringLiteral("SELECT count(*) FROM tulva_ven.entidade WHERE id_entidade = 9101"));
    }
    static void TearDownTestSuite()
    {
        delete banco_;
        banco_ = nullptr;
    }

    // A test's own unit: the given rows written in it and the library's connection (which the
    // windows' lookups read through) attached to the session, so everything is undone by
    // FechaUnidade.
    static void AbreUnidade(std::initializer_list<std::span<const char* const>> linhas)
    {
        banco_->execute(QStringLiteral("BEGIN"));
        for (const std::span<const char* const> bloco : linhas)
            for (const char* sql : bloco) banco_->execute(QString::fromUtf8(sql));
        frame::IniciaBiblioteca();
        frame::DataModule_Library->Data_Base.attach(banco_->handle());
    }
    static void FechaUnidade()
    {
        frame::DataModule_Library->Data_Base.close();
        banco_->execute(QStringLiteral("ROLLBACK"));
    }

    inline static platform::Connection* banco_ = nullptr;
};

} // namespace tulva::test
