// The import's item rules as tables, without a database: the field pipeline of the item dataset
// and the values the mapping computes for a row.
#include "entry_notes/xml_import/RegrasCampo.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

// Which step refuses (or, for the change handler, fails) and what the assigner then sees.
TEST(PipelineCampos, EveryAssignmentRunsEditorThenFieldValidationThenStoreThenChangeHandler)
{
    const struct {
        const char* caso;
        const char* falha; // the step that throws, "" for none
        QStringList passos;
        const char* valorFinal;
        bool levanta;
    } casos[] = {
        {"accepted", "", {u"editor"_s, u"campo"_s, u"alterado"_s}, "NOVO", false},
        {"editor refuses", "editor", {u"editor"_s}, "VELHO", true},
        {"field refuses", "campo", {u"editor"_s, u"campo"_s}, "VELHO", true},
        {"change handler fails after the store", "alterado", {u"editor"_s, u"campo"_s, u"alterado"_s}, "NOVO", true},
    };
    for (const auto& c : casos) {
        platform::MemDataset d;
        d.addField(u"ProdutoPara"_s, platform::FieldType::String, 20);
        d.addField(u"DescricaoProdutoPara"_s, platform::FieldType::String, 60);
        d.open();
        d.append();
        d[u"ProdutoPara"_s].setValue(u"VELHO"_s);
        QStringList passos;
        QString vistoNoAlterado;
        auto passo = [&](const char* nome) {
            return [&, nome](platform::Field& f) {
                passos << QString::fromLatin1(nome);
                if (QString::fromLatin1(nome) == u"alterado"_s) vistoNoAlterado = f.asString();
                if (qstrcmp(nome, c.falha) == 0) throw platform::Error(QString::fromLatin1(nome));
            };
        };
        ligaRegras(d[u"ProdutoPara"_s], {passo("editor"), passo("campo"), passo("alterado")});
        bool levantou = false;
        try {
            d[u"ProdutoPara"_s].setValue(u"NOVO"_s);
        } catch (const platform::Error& e) {
            levantou = true;
            EXPECT_EQ(e.message(), QString::fromLatin1(c.falha)) << c.caso;
        }
        EXPECT_EQ(levantou, c.levanta) << c.caso;
        EXPECT_EQ(passos, c.passos) << c.caso;
        EXPECT_EQ(d[u"ProdutoPara"_s].asString(), QString::fromLatin1(c.valorFinal)) << c.caso;
        if (passos.contains(u"alterado"_s)) {
            EXPECT_EQ(vistoNoAlterado, u"NOVO"_s) << c.caso;
        }
    }
}

// The same rules whatever path assigns: typed text, a number from a lookup, clearing.
TEST(PipelineCampos, TheRulesRunForEveryWayOfAssigningAndRebindingReplacesThem)
{
    platform::MemDataset d;
    d.addField(u"CfopPara"_s, platform::FieldType::String, 20);
    d.open();
    d.append();
    int validacoes = 0, alteracoes = 0;
    ligaRegras(d[u"CfopPara"_s], {{}, [&](platform::Field&) { ++validacoes; }, [&](platform::Field&) { ++alteracoes; }});
    d[u"CfopPara"_s].setAsString(u"1102"_s);
    d[u"CfopPara"_s].setValue(2102);
    d[u"CfopPara"_s].clear();
    EXPECT_EQ(validacoes, 3);
    EXPECT_EQ(alteracoes, 3);
    ligaRegras(d[u"CfopPara"_s], {});
    d[u"CfopPara"_s].setAsString(u"1102"_s);
    EXPECT_EQ(validacoes, 3);
    EXPECT_EQ(alteracoes, 3);
}

} // namespace
