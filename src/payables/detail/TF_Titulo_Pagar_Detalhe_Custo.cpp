// "Distribuição Financeira": the cost row dialog of the payable detail.
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/titles/RecusaPagar.h"

#include "frame/Controles.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::payables::detail {

namespace {

bool vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

frame::Recusa Aviso(const QString& texto, const QString& campo) { return Refusa(texto, QMessageBox::Warning, campo); }

// PRG# 4046: the user's cost objects.
const char* const kUsuario = R"(
    SELECT ocf.codigo_objeto_custo FROM tulva_ger.objeto_custo_funcionario ocf
      JOIN tulva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
     WHERE f.username = tulva.usuario_banco())";

// The commitments the field takes: unified, active financial "D"/"I" commitments whose leaf
// account is the company's (or its head company's); otherwise those linked to one of the user's
// objects for the company.
const QString kSqlEmpenhoUnificado = uR"(
    SELECT DISTINCT /*PRG# 4046*/ e.descricao AS "Descrição", e.codigo_empenho AS "Conta Contábil"
      FROM tulva_ger.empenho e
      JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho AND g.tipo IN ('D', 'I')
      JOIN tulva_fis.conta_contabil c ON c.conta = e.codigo_empenho::text
     WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1
       AND (c.codigo_empresa = CAST(:empresa AS numeric)
            OR EXISTS (SELECT 1 FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)
                                                          AND f.codigo_empresa = c.codigo_empresa))
       AND tulva_fis_pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0)"_s;
const QString kSqlEmpenho = uR"(
    SELECT DISTINCT /*PRG# 4046*/ e.descricao AS "Descrição", e.codigo_empenho AS "Código Empenho"
      FROM tulva_ger.empenho e
      JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho AND g.tipo IN ('D', 'I')
      JOIN tulva_ger.empenho_conta ec ON ec.codigo_empenho = e.codigo_empenho AND ec.codigo_empresa = CAST(:empresa AS numeric)
     WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1
       AND ec.codigo_objeto_custo IN ()"_s + QString::fromUtf8(kUsuario) + u")"_s;
// The objects the field takes.
const QString kSqlObjetoUnificado = uR"(
    SELECT /*PRG# 4046*/ o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
      FROM tulva_ger.objeto_custo o
     WHERE o.ativo = 1 AND o.codigo_objeto_custo IN ()"_s + QString::fromUtf8(kUsuario) + uR"()
       AND (CAST(:restrito AS numeric) = 0
            OR o.codigo_objeto_custo IN (SELECT x.codigo_objeto_custo FROM tulva_fis.conta_contabil_objeto_custo x
                                          WHERE x.codigo_conta_contabil = CAST(:conta AS numeric))))"_s;
const QString kSqlObjeto = uR"(
    SELECT /*PRG# 4046*/ o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
      FROM tulva_ger.objeto_custo o
     WHERE o.ativo = 1 AND o.codigo_objeto_custo IN ()"_s + QString::fromUtf8(kUsuario) + uR"()
       AND o.codigo_objeto_custo IN (SELECT ec.codigo_objeto_custo FROM tulva_ger.empenho_conta ec
                                      WHERE ec.codigo_empenho = CAST(:empenho AS numeric)
                                        AND ec.codigo_empresa = CAST(:empresa AS numeric)))"_s;
const QString kSqlHistorico = uR"(
    SELECT /*PRG# 6101*/ h.codigo_historico AS "Código", h.descricao AS "Descrição"
      FROM tulva_fis.historico h ORDER BY h.descricao)"_s;

} // namespace

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_DetailGrid2(nullptr), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Titulo_Pagar_Detalhe_Custo"_s);
    setWindowTitle(u"Distribuição Financeira"_s);
    platform::FormBuilder ui(this);
    platform::DataSource* ds = detalhe.DS_Custo_Titulo_Pagar;
    const auto campo = [ds](const char* c) { return platform::Bound{ds, QString::fromLatin1(c)}; };
    const auto botao = [](platform::Area& a, const char* nome, platform::Place lugar) {
        QPushButton* b = a.button(QString::fromLatin1(nome), u"..."_s, lugar);
        b->setFixedWidth(26);
        return b;
    };
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    DBText13 = corpo.display(u"DBText13"_s, u"Distribuído"_s, at(0, 1));
    DBText12 = corpo.display(u"DBText12"_s, u"A Distribuir"_s, at(0, 3));
    DBEdit1 = corpo.edit(u"DBEdit1"_s, campo("VALOR"), u"Valor"_s, at(1, 1));
    platform::Area destino = corpo.group(u"gbDestino"_s, u"Destino"_s, Arrange::Grid, at(2, 0, 1, 5));
    gbDestino = destino.widget();
    DBEdit2 = destino.edit(u"DBEdit2"_s, campo("CODIGO_OBJETO_CUSTO"), u"Objeto Custo"_s, at(0, 1));
    b_objeto = botao(destino, "b_objeto", at(0, 2));
    DBText1 = destino.display(u"DBText1"_s, {}, at(0, 3));
    DBEdit3 = destino.edit(u"DBEdit3"_s, campo("CODIGO_EMPENHO"), u"Empenho"_s, at(1, 1));
    b_empenho = botao(destino, "b_empenho", at(1, 2));
    DBText2 = destino.display(u"DBText2"_s, {}, at(1, 3));
    for (QLabel* l : gbDestino->findChildren<QLabel*>())
        if (l->text() == u"Empenho") lblEmpenho = l;
    L_Conta_Contabil = destino.label(u"L_Conta_Contabil"_s, {}, at(2, 1, 1, 3));
    destino.stretchColumn(3);
    DBMemo1 = corpo.memo(u"DBMemo1"_s, campo("OBSERVACAO"), u"Observaçâo"_s, at(3, 1, 1, 4));
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::Area hist = corpo.panel(u"Panelhistorico"_s, Arrange::Grid, at(4, 0, 1, 5));
    Panelhistorico = hist.widget();
    DBEdit4 = hist.edit(u"DBEdit4"_s, campo("CODIGO_HISTORICO"), u"Histórico Contábil"_s, at(0, 1));
    btn_historico = botao(hist, "btn_historico", at(0, 2));
    DBText4 = hist.display(u"DBText4"_s, {}, at(0, 3));
    hist.stretchColumn(3);
    corpo.stretchColumn(4);
    FirstTabField = DBEdit1;

    // The observation holds at most 500 characters.
    ui.on(DBMemo1, &QPlainTextEdit::textChanged, [this] {
        const QString t = DBMemo1->toPlainText();
        if (t.size() > 500) DBMemo1->setPlainText(t.left(500));
    });
    DBEdit3->onExit = [this](QWidget&) { DBEdit3Exit(); };
    DBEdit2->onExit = [this](QWidget&) { DBEdit2Exit(); };
    DBEdit4->onExit = [this](QWidget&) { DBEdit4Exit(); };
    ui.on(b_objeto, [this] { b_objetoClick(); });
    ui.on(b_empenho, [this] { b_empenhoClick(); });
    ui.on(btn_historico, [this] { btn_historicoClick(); });
}

platform::Connection& TF_Titulo_Pagar_Detalhe_Custo::banco() const
{
    return detalhe_.Q_Custo_Titulo_Pagar->database()->connection();
}

bool TF_Titulo_Pagar_Detalhe_Custo::devolucao() const { return detalhe_.lista().utiliza_devolucao == 1; }

QVariant TF_Titulo_Pagar_Detalhe_Custo::valor(const char* coluna) const
{
    return detalhe_.Q_Custo_Titulo_Pagar->field(QString::fromLatin1(coluna)).value();
}

void TF_Titulo_Pagar_Detalhe_Custo::define(const char* coluna, const QVariant& v)
{
    detalhe_.Q_Custo_Titulo_Pagar->field(QString::fromLatin1(coluna)).setValue(v);
}

void TF_Titulo_Pagar_Detalhe_Custo::TravaObjeto(bool trava)
{
    frame::HabilitaCampo(DBEdit2, !trava);
    b_objeto->setEnabled(!trava);
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow()
{
    platform::Query& custo = *detalhe_.Q_Custo_Titulo_Pagar;
    B_Grava->setEnabled(true);
    if (Grava1) Grava1->setEnabled(true);
    B_Novo->setEnabled(!devolucao());
    plano_contas_unificado = frame::LeConfig(banco(), u"plano_contas_unificado"_s).toInt();
    const bool automatica = valor("ORIGEM").toString() == u"A";
    for (QWidget* w : {static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit3), static_cast<QWidget*>(b_objeto),
                       static_cast<QWidget*>(b_empenho)})
        w->setEnabled(!automatica);
    if (custo.state() == platform::DatasetState::Insert) {
        L_Conta_Contabil->clear();
        DBText1->clear();
        DBText2->clear();
    } else {
        DBText1->setText(valor("DESCRICAO_OBJETO_CUSTO").toString());
        DBText2->setText(valor("DESCRICAO_EMPENHO").toString());
        DBEdit2Exit();
        if (custo.state() == platform::DatasetState::Edit && plano_contas_unificado == 1)
            verifica_conta_contabil(valor("CODIGO_EMPENHO"));
    }
    DBText4->setText(valor("DESCRICAO_HISTORICO").toString());
    if (lblEmpenho) lblEmpenho->setText(plano_contas_unificado == 1 ? u"Conta Contábil"_s : u"Empenho"_s);
    L_Conta_Contabil->setVisible(plano_contas_unificado != 1);
    Panelhistorico->setVisible(
        banco().scalar(u"SELECT /*PRG# 6101*/ max(p.valor_n) FROM tulva_fis.parametro_contabil p "
                       u"WHERE p.nome = 'p$_visualiza_historico_titulo_pagar'"_s)
            .toInt()
        == 1);
    detalhe_.MostraTotaisCusto(this);
    if (detalhe_.v_nota_entrada_fechado) {
        // A closed entry note: the row is only shown.
        frame::HabilitaControles(gbDestino, false);
        DBEdit1->setEnabled(false);
        B_Novo->setEnabled(false);
        B_Grava->setEnabled(false);
        if (Grava1) Grava1->setEnabled(false);
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant& empenho)
{
    conta_ = LeContaContabil(banco(), empenho, detalhe_.Q_TituloPagar->field(u"CODIGO_EMPRESA"_s).value());
    platform::Query& custo = *detalhe_.Q_Custo_Titulo_Pagar;
    if (!custo.editing()) custo.edit();
    switch (EfeitoConta(conta_)) {
    case ObjetoConta::Preenche:
        define("CODIGO_OBJETO_CUSTO", conta_.objetoUnico);
        define("DESCRICAO_OBJETO_CUSTO", u"("_s + conta_.objetoUnico.toString() + u") "_s + conta_.descricaoObjetoUnico);
        DBText1->setText(valor("DESCRICAO_OBJETO_CUSTO").toString());
        TravaObjeto(true);
        break;
    case ObjetoConta::Abre:
        if (valor("ORIGEM").toString() != u"A") TravaObjeto(false);
        break;
    case ObjetoConta::Limpa:
        define("CODIGO_OBJETO_CUSTO", QVariant());
        define("DESCRICAO_OBJETO_CUSTO", QVariant());
        DBText1->clear();
        TravaObjeto(true);
        break;
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit()
{
    if (!DBEdit3->isEnabled() || vazio(valor("CODIGO_EMPENHO"))) return;
    const QVariant empenho = valor("CODIGO_EMPENHO");
    const QVariant empresa = detalhe_.Q_TituloPagar->field(u"CODIGO_EMPRESA"_s).value();
    const bool unificado = plano_contas_unificado == 1;
    if (unificado) verifica_conta_contabil(empenho);
    const QString sql = u"SELECT EXISTS (SELECT 1 FROM ("_s + (unificado ? kSqlEmpenhoUnificado : kSqlEmpenho)
                        + u") x WHERE x.\"%1\" = CAST(:empenho AS numeric))"_s.arg(unificado ? u"Conta Contábil"_s : u"Código Empenho"_s);
    if (!banco().scalar(sql, {{u"empresa"_s, empresa}, {u"empenho"_s, empenho}}).toBool())
        frame::MostraRecusa(this, Aviso(unificado ? u"Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                                    u"marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"_s
                                                  : u"Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode "
                                                    u"não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"_s,
                                        u"DBEdit3"_s));
    const QString descricao = frame::BuscaValor(banco(), u"tulva_ger.empenho"_s, u"descricao"_s, u"codigo_empenho"_s, empenho).toString();
    define("DESCRICAO_EMPENHO", u"("_s + empenho.toString().trimmed() + u") "_s + descricao.trimmed());
    DBText2->setText(valor("DESCRICAO_EMPENHO").toString());
}

// The account text: CONTA - DESCRICAO of the account PROCURA_CONTA_EMPENHO finds for the
// commitment, the company and the object (restricted: only an object linked in EMPENHO_CONTA).
void TF_Titulo_Pagar_Detalhe_Custo::ContaDoObjeto(bool restrito)
{
    const QString texto = banco()
                              .scalar(uR"(
        SELECT /*PRG# 4046*/ c.conta || ' - ' || c.descricao
          FROM tulva_fis.conta_contabil c
         WHERE c.conta = tulva_fin.procura_conta_empenho(CAST(:empenho AS numeric), CAST(:empresa AS numeric), CAST(:objeto AS numeric))
           AND (CAST(:restrito AS numeric) = 0
                OR EXISTS (SELECT 1 FROM tulva_ger.empenho_conta ec
                            WHERE ec.codigo_empenho = CAST(:empenho AS numeric) AND ec.codigo_empresa = CAST(:empresa AS numeric)
                              AND ec.codigo_objeto_custo = CAST(:objeto AS numeric)))
         ORDER BY c.codigo_conta_contabil LIMIT 1)"_s,
                                      {{u"empenho"_s, valor("CODIGO_EMPENHO")},
                                       {u"empresa"_s, detalhe_.Q_TituloPagar->field(u"CODIGO_EMPRESA"_s).value()},
                                       {u"objeto"_s, valor("CODIGO_OBJETO_CUSTO")},
                                       {u"restrito"_s, restrito ? 1 : 0}})
                              .toString();
    L_Conta_Contabil->setText(texto);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit()
{
    if (!DBEdit2->isEnabled() || DBEdit2->isReadOnly()) {
        ContaDoObjeto(true);
        return;
    }
    if (vazio(valor("CODIGO_OBJETO_CUSTO"))) return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado) verifica_conta_contabil(valor("CODIGO_EMPENHO"));
    const QString sql = u"SELECT max(x.\"Descrição\") FROM ("_s + (unificado ? kSqlObjetoUnificado : kSqlObjeto)
                        + u") x WHERE x.\"Código\" = CAST(:objeto AS numeric)"_s;
    const platform::Result r = banco().exec(sql, {{u"empenho"_s, valor("CODIGO_EMPENHO")},
                                                  {u"empresa"_s, detalhe_.Q_TituloPagar->field(u"CODIGO_EMPRESA"_s).value()},
                                                  {u"objeto"_s, valor("CODIGO_OBJETO_CUSTO")},
                                                  {u"restrito"_s, conta_.possuiObjetoCusto > 1 ? 1 : 0},
                                                  {u"conta"_s, conta_.codigoContaContabil}});
    if (platform::isNull(r.value(0, 0)))
        frame::MostraRecusa(this, Aviso(unificado ? u"Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                                    u"usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no "
                                                    u"cadastro de Conta Contábil!"_s
                                                  : u"Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                                    u"usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no "
                                                    u"cadastro de empenho!"_s,
                                        u"DBEdit2"_s));
    define("DESCRICAO_OBJETO_CUSTO", r.value(0, 0).toString().trimmed());
    DBText1->setText(valor("DESCRICAO_OBJETO_CUSTO").toString());
    ContaDoObjeto(false);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit()
{
    const QVariant codigo = valor("CODIGO_HISTORICO");
    const QString descricao = vazio(codigo) ? QString()
                                            : frame::BuscaValor(banco(), u"tulva_fis.historico"_s, u"descricao"_s,
                                                                u"codigo_historico"_s, codigo.toString().trimmed())
                                                  .toString();
    define("DESCRICAO_HISTORICO", descricao.isEmpty() ? QVariant() : QVariant(descricao));
    DBText4->setText(descricao);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick()
{
    if (!b_objeto->isEnabled()) return;
    DBEdit2->setFocus(Qt::OtherFocusReason);
    const bool unificado = plano_contas_unificado == 1;
    if (unificado) verifica_conta_contabil(valor("CODIGO_EMPENHO"));
    QVariant escolha;
    frame::TF_PesquisaGlobal2 dialogo(this);
    dialogo.Open(unificado ? kSqlObjetoUnificado : kSqlObjeto,
                 {{u"empenho"_s, valor("CODIGO_EMPENHO")},
                  {u"empresa"_s, detalhe_.Q_TituloPagar->field(u"CODIGO_EMPRESA"_s).value()},
                  {u"restrito"_s, conta_.possuiObjetoCusto > 1 ? 1 : 0},
                  {u"conta"_s, conta_.codigoContaContabil}},
                 2, escolha, frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolha)) return;
    define("CODIGO_OBJETO_CUSTO", escolha);
    DBEdit2->reload();
    DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick()
{
    if (!b_empenho->isEnabled()) return;
    DBEdit3->setFocus(Qt::OtherFocusReason);
    QVariant escolha;
    frame::TF_PesquisaGlobal2 dialogo(this);
    dialogo.Open(plano_contas_unificado == 1 ? kSqlEmpenhoUnificado : kSqlEmpenho,
                 {{u"empresa"_s, detalhe_.Q_TituloPagar->field(u"CODIGO_EMPRESA"_s).value()}}, 2, escolha, frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolha)) return;
    define("CODIGO_EMPENHO", escolha);
    DBEdit3->reload();
    DBEdit3Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick()
{
    if (!btn_historico->isEnabled()) return;
    DBEdit4->setFocus(Qt::OtherFocusReason);
    QVariant escolha;
    frame::TF_PesquisaGlobal2 dialogo(this);
    dialogo.Open(kSqlHistorico, 1, escolha, frame::pgWordSearch, 3, 2);
    if (platform::isNull(escolha)) return;
    define("CODIGO_HISTORICO", escolha);
    DBEdit4->reload();
    DBEdit4Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        QWidget* f = focusWidget();
        if (f == DBEdit2 && b_objeto->isEnabled()) return void(platform::Guarded([this] { b_objetoClick(); }));
        if (f == DBEdit3) return void(platform::Guarded([this] { b_empenhoClick(); }));
        if (f == DBEdit4 && btn_historico->isEnabled()) return void(platform::Guarded([this] { btn_historicoClick(); }));
    }
    TF_DetailGrid2::keyPressEvent(event);
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick()
{
    ExecutaOnExit();
    if (vazio(valor("CODIGO_EMPENHO"))) {
        frame::Recusa r;
        r.texto = u"Cadastre um empenho válido!"_s;
        r.campo = u"DBEdit3"_s;
        r.tipo = QMessageBox::Information;
        frame::MostraRecusa(this, r);
    }
    if (!devolucao()) {
        TF_DetailGrid2::B_GravaClick();
        return;
    }
    // Return mode: posted (the detail's checks) and applied inside the wizard's unit.
    platform::Query& custo = *detalhe_.Q_Custo_Titulo_Pagar;
    try {
        platform::Transaction unidade(custo.database()->connection());
        custo.post();
        custo.applyUpdates();
        unidade.commit();
        custo.commitUpdates();
    } catch (...) {
        try {
            if (custo.state() == platform::DatasetState::Browse && custo.updatesPending()) custo.edit();
        } catch (...) {}
        throw;
    }
    close();
}

bool TF_Titulo_Pagar_Detalhe_Custo::FechaRegistro()
{
    platform::Query& custo = *detalhe_.Q_Custo_Titulo_Pagar;
    if (devolucao() && custo.cachedUpdates() && (custo.updatesPending() || custo.rowChanged())
        && custo.editing()) {
        if (platform::Messages::padrao(u"Dados alterados. Deseja gravar o registro?"_s, QMessageBox::Question,
                                       QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes) {
            platform::Transaction unidade(custo.database()->connection());
            custo.post();
            custo.applyUpdates();
            unidade.commit();
            custo.commitUpdates();
        } else {
            custo.cancel();
        }
    }
    detalhe_.ReabreTotaisCusto();
    return true;
}

} // namespace tulva::payables::detail
