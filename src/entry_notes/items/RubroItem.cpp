// The item window's rubric on the IVA tab.
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {
namespace {

const char* const kSqlPesquisaRubro = R"(
    SELECT /*PRG #1755*/ s.descricao AS "Descrição", s.codigo AS "Código" FROM tulva_fis.situacao_tributaria s ORDER BY s.descricao)";

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaRubro(platform::FormBuilder& ui)
{
    ui.on(B_Rubro, [this] { B_RubroClick(); });
    DBEditRubro->onEnter = [this](QWidget&) { DBEditRubroEnter(); };
    DBEditRubro->onExit = [this](QWidget&) { DBEditRubroExit(); };
    DBEditRubro->installEventFilter(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick()
{
    if (!MainTable) return;
    if (DBEditRubro->isEnabled() && DBEditRubro->isVisible()) DBEditRubro->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaRubro), 2, escolhido, frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhido)) return;
    if (!MainTable->editing()) MainTable->edit();
    colocaCampo("CODIGO_SITUACAO_TRIBUTARIA", escolhido);
    DBEditRubroExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter()
{
    sit_trib_Old = valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit()
{
    if (!MainTable || !MainTable->editing()) return;
    // 1. Empty: the name cleared, nothing else.
    if (DBEditRubro->text().trimmed().isEmpty()) {
        colocaCampo("DESCRICAO_SITUACAO_ICMS", QVariant());
        return;
    }
    platform::Connection& banco = MainTable->database()->connection();
    const QVariant codigo = valorItem("CODIGO_SITUACAO_TRIBUTARIA");
    // 2. The name; the situation after the edit.
    colocaCampo("DESCRICAO_SITUACAO_ICMS",
                frame::BuscaValor(banco, u"TULVA_FIS.SITUACAO_TRIBUTARIA"_s, u"DESCRICAO"_s, u"CODIGO"_s, codigo.toString()).toString());
    sit_trib_New = codigo.toString();
    const bool mudou = sit_trib_Old != sit_trib_New;
    // 3. The book observation's box by the change of tax type, on a note still open.
    if (valorNota("SITUACAO").toString() != u"F") {
        dbCheckImprimeObsLivros->setEnabled(!DBEditAliquotaIVA->isEnabled());
        if (mudou) {
            if (sit_trib_Old.isEmpty()) {
                dbCheckImprimeObsLivrosClick();
            } else {
                const auto tipo = [&](const QString& s) {
                    return frame::BuscaValor(banco, u"TULVA_FIS.SITUACAO_TRIBUTARIA"_s, u"CODIGO_TIPO_TRIBUTACAO"_s, u"CODIGO"_s, s)
                        .toString();
                };
                const QString antes = tipo(sit_trib_Old), depois = tipo(sit_trib_New);
                if (antes != u"1"_s && depois == u"1"_s) dbCheckImprimeObsLivros->setChecked(!DBEditAliquotaIVA->isEnabled());
                else if (antes == u"1"_s && depois != u"1"_s) dbCheckImprimeObsLivrosClick();
            }
        }
    } else {
        dbCheckImprimeObsLivros->setEnabled(false);
    }
    // 4. The ICMS base and value again when the situation changed or the clause can be typed.
    AtualizacoesSituacao atualizacoes;
    if (mudou || (DBEditInciso->isEnabled() && DBEditInciso->isVisible())) {
        atualizacoes.base = true;
        atualizacoes.valorImposto = true;
    }
    verifica_situacao(valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString(), valorItem("SITUACAO_TRIBUTARIA_IPI").toString(),
                      valorItem("SITUACAO_TRIBUTARIA_PIS").toString(), false, atualizacoes);
    // 5. The unit value.
    Valor_Unitario();
}

} // namespace tulva::entry_notes::items
