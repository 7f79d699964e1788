// "Detalhes Histórico do Equipamento": a remark about an asset the note's items charged.
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include "entry_notes/base/VinculosNotaEntrada.h"

#include "frame/TF_PesquisaGlobal.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {

// The assets of the note's distribution lines whose description holds the typed word: one row per
// line, so an asset two lines charged is listed twice.
const char* const kSqlBensNota = R"(
    SELECT /*PRG #1754*/ b.codigo_bem AS "Código", b.descricao AS "Descrição", b.id_bem AS "Código Identificador"
      FROM tulva_fis.bem b
      JOIN tulva_mat.objeto_custo_item_entrada o ON o.id_bem = b.id_bem
     WHERE o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND upper(b.descricao) LIKE :wordsearch)";

const char* const kSqlBemNota = R"(
    SELECT /*PRG #1754*/ b.descricao, b.codigo_bem, b.id_bem
      FROM tulva_fis.bem b
      JOIN tulva_mat.objeto_custo_item_entrada o ON o.id_bem = b.id_bem
     WHERE o.sequencial_nota_entrada = CAST(:nota AS numeric) AND b.codigo_bem = CAST(:codigo AS varchar)
     ORDER BY o.id_objeto_custo_item_entrada
     LIMIT 1)";

bool EmEdicao(const platform::Query& q)
{
    return q.editing();
}

} // namespace

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(VinculosNotaEntrada& detalhe)
    : TF_DetailGrid2(detalhe.janelaVinculos()), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"_s);
    setWindowTitle(u"Detalhes Histórico do Equipamento"_s);
    platform::FormBuilder ui(this, detalhe.HistoricoEquipamento().database());
    platform::DataSource* fonte = &detalhe.FonteHistoricoEquipamento();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    platform::Area corpo = ui.area(Corpo, Arrange::GridCaptionsAbove);
    DBEdit4 = corpo.edit(u"DBEdit4"_s, campo("CODIGO_BEM"), u"Bem"_s, at(1, 0));
    DBEdit4->setFixedWidth(110);
    b_equipamento = corpo.button(u"b_equipamento"_s, u"..."_s, at(1, 1));
    b_equipamento->setFixedWidth(26);
    b_equipamento->setFocusPolicy(Qt::NoFocus);
    DBText5 = corpo.make<platform::DBText>(u"DBText5"_s, {}, at(1, 2));
    DBText5->setDataSource(fonte);
    DBText5->setDataField(u"DESCRICAO_BEM"_s);
    DBText5->setStyleSheet(u"font-weight: bold; color: navy;"_s);
    DBMemo1 = corpo.memo(u"DBMemo1"_s, campo("OBSERVACOES"), u"Observações"_s, at(3, 0, 1, 3));
    DBMemo1->maxChars = 512;
    DBMemo1->setTabChangesFocus(false);
    corpo.stretchColumn(2);
    FirstTabField = DBEdit4;
    DBEdit4->onExit = [this](QWidget&) { DBEdit4Exit(); };
    DBEdit4->installEventFilter(this);
    ui.on(b_equipamento, [this] { b_equipamentoClick(); });
    resize(520, 263);
}

platform::Query& TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::linha() { return detalhe_.HistoricoEquipamento(); }

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_equipamentoClick()
{
    DBEdit4->setFocus();
    const QVariant codigo = frame::PesquisaPalavra(
        QString::fromUtf8(kSqlBensNota),
        {{u"SEQUENCIAL_NOTA_ENTRADA"_s, detalhe_.NotaVinculos().field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value()}}, 1);
    if (platform::isNull(codigo)) return;
    platform::Query& q = linha();
    if (!EmEdicao(q)) q.edit();
    q.field(u"CODIGO_BEM"_s).setValue(codigo);
    DBEdit4Exit();
}

bool TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4Exit()
{
    platform::Query& q = linha();
    platform::Query bem(*q.database());
    bem.setSql(QString::fromUtf8(kSqlBemNota));
    bem.bind(u"nota"_s, detalhe_.NotaVinculos().field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value())
        .bind(u"codigo"_s, q.field(u"CODIGO_BEM"_s).value())
        .open();
    if (bem.isEmpty()) {
        platform::Messages::informacao(u"Bem Inválido! Não existe lançamento para o mesmo nesta nota !"_s);
        DBEdit4->setFocus();
        return false;
    }
    if (!EmEdicao(q)) q.edit();
    q.field(u"CODIGO_BEM"_s).setValue(bem.field(u"CODIGO_BEM"_s).value());
    q.field(u"ID_BEM"_s).setValue(bem.field(u"ID_BEM"_s).value());
    q.field(u"DESCRICAO_BEM"_s).setValue(bem.field(u"DESCRICAO"_s).value());
    return true;
}

bool TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBEdit4 && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            b_equipamento->click();
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

} // namespace tulva::entry_notes::subforms
