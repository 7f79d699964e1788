// The detail window's linked records: the freight apportionment over other entry notes and the
// equipment history of the assets the note's items charged.
#include "entry_notes/detail/VinculosDetalhe.h"

#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Frete_Novo.h"

#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

std::optional<QString> PerguntaDataFrete(const QVariant& numeroNota, const QDate& entradaNota, const QDate& entradaFrete,
                                         const QDate& emissaoFrete)
{
    if (entradaNota == entradaFrete) return std::nullopt;
    return u"A nota entrada "_s + platform::textOf(numeroNota) + u" a qual irá fazer o rateio possui data entrada "_s
           + platform::textOf(entradaNota) + u" diferente da nota do frete "_s + platform::textOf(emissaoFrete)
           + u", deseja prosseguir ?"_s;
}

QString ObservacaoResumida(const QString& observacoes) { return observacoes.left(40); }

QString TextoBemNaoLancado() { return u"Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"_s; }

void RegistraJanelasVinculos()
{
    SubJanelas().frete = [](TF_Nota_Entrada_Detalhe_Novo& detalhe) -> QDialog* {
        return new subforms::TF_Nota_Entrada_Frete_Novo(detalhe);
    };
    SubJanelas().historicoEquipamento = [](TF_Nota_Entrada_Detalhe_Novo& detalhe) -> QDialog* {
        return new subforms::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(detalhe);
    };
}

namespace {

bool EmEdicao(const platform::Query& q)
{
    return q.state() == platform::DatasetState::Edit || q.state() == platform::DatasetState::Insert;
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaVinculos()
{
    Q_Frete_Nota->afterInsert = [this](platform::Dataset&) { Q_Frete_NotaAfterInsert(); };
    Q_Frete_Nota->beforePost = [this](platform::Dataset&) { Q_Frete_NotaBeforePost(); };
    Q_HistoricoEquip->afterInsert = [this](platform::Dataset&) { Q_HistoricoEquipAfterInsert(); };
    Q_HistoricoEquip->beforePost = [this](platform::Dataset&) { Q_HistoricoEquipBeforePost(); };
}

void TF_Nota_Entrada_Detalhe_Novo::B_Adiciona_NotaClick()
{
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Frete_Novo.data());
    if (!janela || !B_Adiciona_Nota->isEnabled()) return;
    platform::Query& n = nota();
    if (!EmEdicao(n)) n.edit();
    Grava();
    n.edit();
    Q_Frete_Nota->close();
    Q_Frete_Nota->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    janela->NovoRegistro(*Q_Frete_Nota);
    Q_Frete_Nota->close();
    Q_Frete_Nota->open();
}

void TF_Nota_Entrada_Detalhe_Novo::B_Exclui_NotaClick()
{
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Frete_Novo.data());
    if (!janela || !B_Exclui_Nota->isEnabled() || !Q_Frete_Nota->active() || Q_Frete_Nota->isEmpty()) return;
    janela->ExcluiRegistro(*Q_Frete_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert()
{
    platform::Connection& banco = Q_Frete_Nota->database()->connection();
    Q_Frete_Nota->field(u"SEQUENCIAL_FRETE_NOTA_ENTRADA"_s)
        .setValue(frame::ProximoSequencial(banco, u"TULVA_MAT.SQ_FRETE_NOTA_ENTRADA"_s));
    Q_Frete_Nota->field(u"SEQUENCIAL_NOTA_FRETE"_s).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaBeforePost()
{
    const QVariant coberta = Q_Frete_Nota->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value();
    if (platform::isNull(coberta)) return;
    platform::Query q(*Q_Frete_Nota->database());
    q.setSql(u"SELECT /*PRG #1754*/ n.nota_entrada, n.data_entrada FROM tulva_mat.nota_entrada n "
             "WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric)"_s);
    q.bind(u"nota"_s, coberta).open();
    if (q.isEmpty()) return;
    const std::optional<QString> pergunta =
        PerguntaDataFrete(q.field(u"NOTA_ENTRADA"_s).value(), q.field(u"DATA_ENTRADA"_s).asDate(),
                          nota().field(u"DATA_ENTRADA"_s).asDate(), nota().field(u"DATA_EMISSAO"_s).asDate());
    if (pergunta && !platform::Messages::confirmacao(*pergunta)) platform::abortSilently();
}

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaHistoricoClick()
{
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.data());
    if (!janela || !b_AdicionaHistorico->isEnabled()) return;
    platform::Query& n = nota();
    if (!EmEdicao(n)) n.edit();
    Grava();
    n.edit();
    if (!Q_HistoricoEquip->active()) Q_HistoricoEquip->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    janela->NovoRegistro(*Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaHistClick()
{
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.data());
    if (!janela || !b_ModificaHist->isEnabled() || !Q_HistoricoEquip->active() || Q_HistoricoEquip->isEmpty()) return;
    janela->AlteraRegistro(*Q_HistoricoEquip);
    Q_HistoricoEquip->close();
    Q_HistoricoEquip->open();
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiHistoricoClick()
{
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.data());
    if (!janela || !b_ExcluiHistorico->isEnabled() || !Q_HistoricoEquip->active() || Q_HistoricoEquip->isEmpty()) return;
    janela->ExcluiRegistro(*Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipAfterInsert()
{
    platform::Connection& banco = Q_HistoricoEquip->database()->connection();
    Q_HistoricoEquip->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
    Q_HistoricoEquip->field(u"ID_HISTORICO_NOTA_EQUIPAMENTO"_s)
        .setValue(frame::ProximoSequencial(banco, u"TULVA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO"_s));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost()
{
    platform::Query q(*Q_HistoricoEquip->database());
    q.setSql(u"SELECT /*PRG #1754*/ o.id_bem FROM tulva_mat.objeto_custo_item_entrada o "
             "WHERE o.sequencial_nota_entrada = CAST(:nota AS numeric) AND o.id_bem = CAST(:bem AS numeric) LIMIT 1"_s);
    q.bind(u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).bind(u"bem"_s, Q_HistoricoEquip->field(u"ID_BEM"_s).value()).open();
    if (q.isEmpty()) {
        platform::Messages::informacao(TextoBemNaoLancado());
        if (auto* janela = qobject_cast<subforms::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo*>(
                F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.data()))
            janela->DBEdit4->setFocus();
        platform::abortSilently();
    }
    Q_HistoricoEquip->field(u"OBSERVACAO"_s).setValue(ObservacaoResumida(Q_HistoricoEquip->field(u"OBSERVACOES"_s).asString()));
}

} // namespace tulva::entry_notes::detail
