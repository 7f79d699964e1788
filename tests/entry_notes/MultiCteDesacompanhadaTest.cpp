// The unattended Multi CT-e import of a CT-e 4.00 on real PostgreSQL (carrier 9113, category 9181
// over seed importacao_xml), through ImportacaoAutomaticaCTe and the engine alone: no box at all,
// the note stored with its freight row and the Multi CT-e distribution row of the freight at cents
// with the run's commitment and cost object; a closing action that fails (the entry-note windows'
// close marking the note as imported with inconsistencies) raising the wrapped "Multi CTe importado
// com inconsistências", the note kept once, the unattended flag cleared after the failure, and the
// same document run again refused by the stored key, storing nothing more.
#include "SessaoImportacao.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "support/ScriptedUi.h"
#include "DocumentoImportacao.h"
#include "LembradosImportacao.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

const char* const kChaveCte = "35261212345678000195570010000007041000007045";

// The Multi CT-e run's commitment 9172 with its account and cost object 12.
const char* const kMultiCte[] = {
    "INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9172, 'FRETES') ON CONFLICT DO NOTHING",
    "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
    "VALUES (99172, 91, '9172', 'FRETES') ON CONFLICT DO NOTHING",
    "INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'DESOSSA', 1) ON CONFLICT DO NOTHING",
};

class MultiCteDesacompanhada : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        AbreUnidade({kLembrados, kCteTransportadora, kMultiCte});
    }
    void TearDown() override
    {
        entry_notes::ImportadaComInconsistencia = false;
        entry_notes::NotaGeradaPorXML = false;
        FechaUnidade();
    }

    // One unattended run of the CT-e over an engine the test keeps, the closing action's outcome
    // given; the error it raised, empty when none.
    static QString Roda(std::unique_ptr<MotorImportacao>& motor, bool fechamentoFalha, int& entregas)
    {
        try {
            ImportacaoAutomaticaCTe(
                [&](Geracao g) -> MotorImportacao& {
                    motor = std::make_unique<MotorImportacao>(g, *banco_);
                    // The entry-note windows' hand-over: their close's failure only marks the note.
                    motor->entregaNotaGerada = [&, fechamentoFalha](MotorImportacao&, double) {
                        ++entregas;
                        if (fechamentoFalha) entry_notes::ImportadaComInconsistencia = true;
                    };
                    return *motor;
                },
                {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento("cte400_icms00.xml"), {9172, 12, u"FRETES"_s, u"DESOSSA"_s, 9181}, *banco_);
        } catch (const platform::Abort&) {
            return u"<abort>"_s;
        } catch (const std::exception& e) {
            return platform::MensagemDe(e);
        }
        return {};
    }

    static QString Notas()
    {
        return banco_->scalar(uR"(SELECT count(*) || ' ' || COALESCE(string_agg(
                                    (SELECT string_agg(concat_ws('/', o.codigo_material, o.codigo_objeto_custo, o.codigo_empenho, o.valor), ' ')
                                       FROM tulva_mat.objeto_custo_item_entrada o WHERE o.sequencial_nota_entrada = n.sequencial_nota_entrada)
                                    || ' | ' ||
                                    (SELECT string_agg(concat_ws('/', i.codigo_material, i.valor_mercadoria), ' ')
                                       FROM tulva_mat.item_entrada i WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada), ';'), '')
                                    FROM tulva_mat.nota_entrada n WHERE n.chave_acesso_nfe = :chave)"_s,
                              {{u"chave"_s, QString::fromLatin1(kChaveCte)}})
            .toString();
    }
};

TEST_F(MultiCteDesacompanhada, AClosingFailureRaisesTheWrappedInconsistencyKeepsOneNoteAndClearsTheFlag)
{
    test::ScriptedUi ui;
    std::unique_ptr<MotorImportacao> motor;
    int entregas = 0;
    const QString erro = Roda(motor, true, entregas);
    EXPECT_EQ(erro.toStdString(), "Erro ao importar nota 704 - Multi CTe importado com inconsistências");
    EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva) << "the unattended flag cleared after the failure";
    EXPECT_EQ(entregas, 1);
    ASSERT_TRUE(motor);
    EXPECT_GT(motor->ultimaNotaGravada, 0);
    // One note, its freight row (vTPrest 2800.00) and the run's distribution row of it at cents.
    EXPECT_EQ(Notas().toStdString(), "1 91509/12/9172/2800.00 | 91509/2800");

    // The same document again: refused by its stored key, nothing more stored, no hand-over.
    const QString outra = Roda(motor, false, entregas);
    EXPECT_NE(outra.indexOf(u"já existe cadastrada"_s), -1) << outra.toStdString();
    EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva);
    EXPECT_EQ(entregas, 1);
    EXPECT_EQ(Notas().toStdString(), "1 91509/12/9172/2800.00 | 91509/2800");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(MultiCteDesacompanhada, AClosedNoteEndsTheRunWithoutErrorOrBox)
{
    test::ScriptedUi ui;
    std::unique_ptr<MotorImportacao> motor;
    int entregas = 0;
    EXPECT_EQ(Roda(motor, false, entregas).toStdString(), "");
    EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva);
    EXPECT_EQ(entregas, 1);
    EXPECT_EQ(Notas().toStdString(), "1 91509/12/9172/2800.00 | 91509/2800");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

} // namespace
