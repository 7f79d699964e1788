// The detail window's linked records: the freight apportionment over other entry notes and the
// equipment history of the assets the note's items charged.
#include "entry_notes/detail/VinculosDetalhe.h"

#include "entry_notes/base/SituacoesNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_OC_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Frete_Novo.h"

#include "frame/Rotinas.h"
#include "frame/Biblioteca.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Dialogs.h"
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
    return q.editing();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaVinculos()
{
    Q_Frete_Nota->afterInsert = [this](platform::Dataset&) { Q_Frete_NotaAfterInsert(); };
    Q_Frete_Nota->beforePost = [this](platform::Dataset&) { Q_Frete_NotaBeforePost(); };
    Q_HistoricoEquip->afterInsert = [this](platform::Dataset&) { Q_HistoricoEquipAfterInsert(); };
    Q_HistoricoEquip->beforePost = [this](platform::Dataset&) { Q_HistoricoEquipBeforePost(); };
    qryOrdCompAnimais->afterInsert = [this](platform::Dataset&) { qryOrdCompAnimaisAfterInsert(); };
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

// The double click changes the current remark as "Modifica" does, and only while it is enabled.
void TF_Nota_Entrada_Detalhe_Novo::view_HistoricoEquipDblClick() { b_ModificaHistClick(); }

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

namespace tulva::entry_notes::detail {

namespace {

// The cattle purchase orders of a total above 0 this note does not settle yet, newest emission
// first (an order may arrive in several notes: one another note settles is offered too).
const char* const kSqlOrdensGado = R"(
    SELECT /*PRG #1754*/ o.id_ordem_compra_gado AS "Número", to_char(o.valor_total, 'FM999G999G999D90') AS "Valor",
           pe.id_pecuarista AS "Código", en.nome AS "Pecuarista", pr.nome AS "Propriedade"
      FROM tulva_pec.ordem_compra_gado o
      LEFT JOIN tulva_pec.pecuarista pe ON pe.id_pecuarista = o.id_pecuarista
      LEFT JOIN tulva_ven.entidade en ON en.id_entidade = pe.id_entidade
      LEFT JOIN tulva_pec.propriedade_rural pr ON pr.sequencial_propriedade_rural = o.sequencial_propriedade_rural
     WHERE COALESCE(o.valor_total, 0) > 0
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_ordem_compra_gado l
                        WHERE l.id_ordem_compra_gado = o.id_ordem_compra_gado
                          AND l.sequencial_nota_entrada = CAST(:nota AS numeric))
     ORDER BY o.data_emissao DESC NULLS LAST, o.id_ordem_compra_gado DESC)";

// The supply orders of the note's supplier (the station) neither cancelled nor paid by a note.
const char* const kSqlOrdensAbastecimento = R"(
    SELECT /*PRG #1754*/ a.codigo_ordem_abastecimento AS "Abastecimento", a.id_cte_viagem AS "Viagem",
           v.data_emissao AS "Data Emissão"
      FROM tulva_fis.cte_viagem_abastecimento a
      JOIN tulva_mat.fornecedor f ON f.id_entidade = a.id_entidade_posto
      LEFT JOIN tulva_fis.cte_viagem v ON v.id_cte_viagem = a.id_cte_viagem
     WHERE a.data_cancelamento IS NULL AND a.sequencial_nota_entrada IS NULL
       AND f.codigo_fornecedor = CAST(:fornecedor AS numeric)
     ORDER BY a.codigo_ordem_abastecimento)";

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimaisAfterInsert()
{
    platform::Connection& banco = qryOrdCompAnimais->database()->connection();
    qryOrdCompAnimais->field(u"ID_NOTA_ENTRADA_ORD_COMP_GADO"_s)
        .setValue(frame::ProximoSequencial(banco, u"TULVA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO"_s));
    qryOrdCompAnimais->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick()
{
    if (!btnAdicionaOc->isEnabled() || !SituacaoEditavel(situacao())) return;
    platform::Query& n = nota();
    if (!EmEdicao(n)) n.edit();
    // The note's own demand for a cattle order does not stop the save before the first one.
    valida_ordem_compra_animais = false;
    try {
        Grava();
    } catch (...) {
        valida_ordem_compra_animais = true;
        throw;
    }
    valida_ordem_compra_animais = true;
    n.edit();
    view_OrdCompAnimais->setFocus();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    QVariant escolhida;
    frame::F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlOrdensGado), {{u"nota"_s, chave}}, 1, escolhida, QString(),
                                   frame::pgWordSearch, 1, 4);
    const auto releLista = [this, chave] {
        if (qryOrdCompAnimais->active() && qryOrdCompAnimais->updatesPending()) qryOrdCompAnimais->cancelUpdates();
        qryOrdCompAnimais->close();
        qryOrdCompAnimais->bind(u"sequencial_nota_entrada"_s, chave).open();
    };
    try {
        if (!platform::isNull(escolhida)) {
            if (!qryOrdCompAnimais->active()) qryOrdCompAnimais->bind(u"sequencial_nota_entrada"_s, chave).open();
            qryOrdCompAnimais->append();
            qryOrdCompAnimais->field(u"ID_ORDEM_COMPRA_GADO"_s).setValue(escolhida);
            qryOrdCompAnimais->post();
            platform::Transaction unidade(qryOrdCompAnimais->database()->connection());
            qryOrdCompAnimais->applyUpdates();
            unidade.commit();
            qryOrdCompAnimais->commitUpdates();
        }
    } catch (...) {
        releLista();
        throw;
    }
    releLista();
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick()
{
    if (!btnExcluiOc->isEnabled() || !SituacaoEditavel(situacao()) || !qryOrdCompAnimais->active() || qryOrdCompAnimais->isEmpty()) return;
    if (!platform::Messages::confirmacao(u"Deseja excluir registro?"_s)) return;
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    try {
        qryOrdCompAnimais->remove();
        platform::Transaction unidade(qryOrdCompAnimais->database()->connection());
        qryOrdCompAnimais->applyUpdates();
        unidade.commit();
        qryOrdCompAnimais->commitUpdates();
    } catch (...) {
        qryOrdCompAnimais->cancelUpdates();
        qryOrdCompAnimais->close();
        qryOrdCompAnimais->bind(u"sequencial_nota_entrada"_s, chave).open();
        throw;
    }
}

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick()
{
    if (!btnAdicionaOrdemAbastecimento->isEnabled() || !SituacaoEditavel(situacao())) return;
    view_OrdemAbastecimento->setFocus();
    platform::Query& n = nota();
    if (!EmEdicao(n)) n.edit();
    Grava();
    n.edit();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    QVariant escolhida;
    frame::F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlOrdensAbastecimento), {{u"fornecedor"_s, valor("CODIGO_FORNECEDOR")}}, 1,
                                   escolhida, QString(), frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhida)) return;
    const auto releLista = [this, chave] {
        Q_OrdemAbastecimento->close();
        Q_OrdemAbastecimento->bind(u"sequencial_nota_entrada"_s, chave).open();
    };
    try {
        platform::Connection& banco = Q_OrdemAbastecimento->database()->connection();
        platform::Transaction unidade(banco);
        banco.execute(u"UPDATE /*PRG #1754*/ tulva_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = CAST(:nota AS numeric) "
                      "WHERE codigo_ordem_abastecimento = CAST(:codigo AS numeric)"_s,
                      {{u"nota"_s, chave}, {u"codigo"_s, escolhida}});
        unidade.commit();
    } catch (...) {
        releLista();
        throw;
    }
    releLista();
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick()
{
    // Only while the command is enabled and the note open for editing: a closed note's supply
    // orders stay as they are, whatever calls the command.
    if (!btnExcluiOrdemAbastecimento->isEnabled() || !SituacaoEditavel(situacao())) return;
    if (!platform::Messages::confirmacao(u"Deseja remover a Ordem de Abastecimento selecionada?"_s)) return;
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    const QVariant linha = Q_OrdemAbastecimento->active() && !Q_OrdemAbastecimento->isEmpty()
                               ? Q_OrdemAbastecimento->field(u"ID_CTE_VIAGEM_ABASTECIMENTO"_s).value()
                               : QVariant();
    const auto releLista = [this, chave] {
        Q_OrdemAbastecimento->close();
        Q_OrdemAbastecimento->bind(u"sequencial_nota_entrada"_s, chave).open();
    };
    try {
        platform::Connection& banco = Q_OrdemAbastecimento->database()->connection();
        platform::Transaction unidade(banco);
        banco.execute(u"UPDATE /*PRG #1754*/ tulva_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = NULL "
                      "WHERE id_cte_viagem_abastecimento = CAST(:linha AS numeric)"_s,
                      {{u"linha"_s, linha}});
        unidade.commit();
    } catch (...) {
        releLista();
        throw;
    }
    releLista();
}

} // namespace tulva::entry_notes::detail

namespace tulva::entry_notes::detail {

void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick()
{
    if (!b_Historico_OC->isEnabled() || !Q_Item_Entrada->active() || Q_Item_Entrada->isEmpty()) return;
    Q_ItensOrdemCompra->close();
    Q_ItensOrdemCompra->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA"))
        .bind(u"codigo_material"_s, Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).value())
        .open();
    const auto formato = [this](const char* coluna, const char* mascara) {
        if (platform::Field* f = Q_ItensOrdemCompra->findField(QString::fromLatin1(coluna)))
            f->displayFormat = QString::fromLatin1(mascara);
    };
    for (const char* c : {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR", "DESCONTO_VALOR", "VALOR_TOTAL"})
        formato(c, "#,###,###,##0.00");
    for (const char* c : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"}) formato(c, "#,###,###,##0.0000 UN");
    const auto todosMateriais = [this] {
        // The items grid shows every material's order items again.
        Q_ItensOrdemCompra->close();
        Q_ItensOrdemCompra->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).bind(u"codigo_material"_s, QVariant()).open();
    };
    if (Q_ItensOrdemCompra->isEmpty()) {
        todosMateriais();
        return;
    }
    // The first of the delivered orders' items of the material.
    subforms::TF_Nota_Entrada_Detalhe_OC_Novo janela(*Q_ItensOrdemCompra->database());
    janela.AbreNotas(Q_ItensOrdemCompra->field(u"ANO_ORDEM_COMPRA"_s).value(),
                     Q_ItensOrdemCompra->field(u"NUMERO_ORDEM_COMPRA"_s).value(),
                     Q_ItensOrdemCompra->field(u"CODIGO_MATERIAL"_s).value());
    janela.DBText3->setText(Q_ItensOrdemCompra->field(u"CODIGO_DESCRICAO_MATERIAL"_s).asString());
    platform::Dialogs::exec(janela);
    todosMateriais();
}

} // namespace tulva::entry_notes::detail
