// The approval of manual titles in the title detail: its button and status strip.
#include "receivables/AprovacaoTitulo.h"

#include "frame/LinhaGravada.h"
#include "frame/Rotinas.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace tulva::receivables {

namespace {

using platform::DatasetState;

const QString kEnviar = QStringLiteral("Enviar Aprovação");
const QString kDicaEnviar = QStringLiteral("Enviar Título para Aprovação");
const QString kRetornar = QStringLiteral("Retornar Edição");
const QString kDicaRetornar = QStringLiteral("Retornar Enviar Título Edição");

QString situacaoDe(const QVariant& v)
{
    const QString s = v.toString().trimmed();
    return s.isEmpty() ? QStringLiteral("P") : s;
}

} // namespace

QColor CorBgr(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

FaixaAprovacao FaixaDaSituacao(const QString& situacao)
{
    const QString s = situacao.trimmed().isEmpty() ? QStringLiteral("P") : situacao.trimmed();
    if (s == u"N") return {CorBgr(0x00FFFF), Qt::black, QStringLiteral("Aprovação")};
    if (s == u"A") return {CorBgr(0x0F9E00), Qt::white, QStringLiteral("Aprovação")};
    if (s == u"R") return {CorBgr(0x0000FF), Qt::white, QStringLiteral("Reprovação")};
    return {CorBgr(0xE4782B), Qt::white, QStringLiteral("Aprovação")};
}

AprovacaoTitulo::AprovacaoTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe, QPushButton* botao, const platform::Area& faixa)
    : QObject(&detalhe), B_EnviarAprovacao(botao), pnlAprovacao(faixa.widget()), detalhe_(detalhe)
{
    platform::FormBuilder ui(&detalhe);
    platform::Area a = faixa;
    const auto campo = [&](const char* nome) { return platform::Bound{detalhe.DS_Titulo_Receber, QString::fromLatin1(nome)}; };
    lblAprovacao = a.label(QStringLiteral("lblAprovacao"), QStringLiteral("Aprovação"));
    DBE_UsuarioAprova = a.edit(QStringLiteral("DBE_UsuarioAprova"), campo("USUARIO_APROVA"));
    DBE_DataAprova = a.edit(QStringLiteral("DBE_DataAprova"), campo("DATA_APROVA"));
    for (platform::DBEdit* e : {DBE_UsuarioAprova, DBE_DataAprova}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setMaximumWidth(160);
    }
    lblSituacaoAprovacao = a.label(QStringLiteral("lblSituacaoAprovacao"), {}, platform::grow());
    lblSituacaoAprovacao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlAprovacao->setAutoFillBackground(true);
    pnlAprovacao->setVisible(false);
    ui.on(B_EnviarAprovacao, [this] { B_EnviarAprovacaoClick(); });
    // The origin group stores the choice at once (on its button group's click): the button follows.
    if (auto* grupo = detalhe.RG_Origem->findChild<QButtonGroup*>())
        ui.on(grupo, &QButtonGroup::idClicked, [this] { ConfiguraAprovacao(); });
}

void AprovacaoTitulo::legendas(bool envia)
{
    B_EnviarAprovacao->setText(envia ? kEnviar : kRetornar);
    B_EnviarAprovacao->setToolTip(envia ? kDicaEnviar : kDicaRetornar);
}

void AprovacaoTitulo::ConfiguraAprovacao()
{
    if (detalhe_.SemJanela()) return;
    platform::Query& t = *detalhe_.Q_Titulo_Receber;
    const QVariant obrigatorio = t.database()->connection().scalar(QStringLiteral(R"(
        SELECT /*PRG# 4050*/ p.obrig_aprov_receber_manuais FROM tulva_fin.parametros p WHERE p.codigo_empresa = :empresa)"),
                                                                  {{QStringLiteral("empresa"), t.field(QStringLiteral("CODIGO_EMPRESA")).value()}});
    const bool mostra = obrigatorio.toInt() == 1 && t.field(QStringLiteral("MANUAL")).value().toInt() == 1
                        && t.field(QStringLiteral("ORIGEM")).value().toString() == u"D";
    detalhe_.EscondeBotao(B_EnviarAprovacao, !mostra);
    pnlAprovacao->setVisible(mostra);
    if (!mostra) return;
    MostraSituacaoAprovacao();
    legendas(situacaoDe(t.field(QStringLiteral("SITUACAO_APROVACAO")).value()) == u"P");
}

void AprovacaoTitulo::MostraSituacaoAprovacao()
{
    platform::Query& t = *detalhe_.Q_Titulo_Receber;
    const FaixaAprovacao f = FaixaDaSituacao(t.field(QStringLiteral("SITUACAO_APROVACAO")).value().toString());
    lblAprovacao->setText(f.legenda);
    lblSituacaoAprovacao->setText(t.field(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")).value().toString());
    QPalette p = pnlAprovacao->palette();
    p.setColor(QPalette::Window, f.fundo);
    p.setColor(QPalette::WindowText, f.fonte);
    pnlAprovacao->setPalette(p);
    for (QLabel* l : {lblAprovacao, lblSituacaoAprovacao}) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, f.fonte);
        l->setPalette(lp);
    }
}

void AprovacaoTitulo::B_EnviarAprovacaoClick()
{
    platform::Query& t = *detalhe_.Q_Titulo_Receber;
    if (t.state() == DatasetState::Edit || t.state() == DatasetState::Insert) {
        if (t.rowChanged() || t.updatesPending()) detalhe_.Grava();
        t.edit();
    }
    if (!platform::isNull(t.field(QStringLiteral("DATA_BAIXA")).value())) {
        platform::Messages::erro(QStringLiteral("Operação não permitida! O Título já foi baixado."));
        return;
    }
    const QString situacao = situacaoDe(t.field(QStringLiteral("SITUACAO_APROVACAO")).value());
    if (situacao == u"N") {
        platform::Messages::erro(QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo "
                                                "processo de Aprovação para Reabrir e realizar novas alterações!."));
        return;
    }
    const bool envia = B_EnviarAprovacao->text() == kEnviar;
    const QString pergunta = situacao != u"A"
                                 ? QStringLiteral("Deseja %1 o Título à Receber?")
                                       .arg(envia ? QStringLiteral("Enviar para Aprovação") : QStringLiteral("Retornar para Edição"))
                                 : QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?");
    if (!platform::Messages::confirmacao(pergunta)) return;

    platform::Connection& banco = t.database()->connection();
    const QVariant chave = t.field(QStringLiteral("CHAVE")).value();
    const QString nova = envia ? QStringLiteral("N") : QStringLiteral("P");
    // The state and its report stand or fall together.
    try {
        platform::Transaction transacao(banco);
        banco.execute(QStringLiteral(R"(
            UPDATE /*PRG# 4050*/ tulva_fin.titulo_receber
               SET situacao_aprovacao = :situacao, data_aprovacao = NULL, usuario_aprovacao = NULL
             WHERE sequencial_titulo_receber = :chave)"),
                      {{QStringLiteral("situacao"), nova}, {QStringLiteral("chave"), chave}});
        if (envia && detalhe_.Lista().GeraRelatorio(chave.toDouble(), frame::DataServidor(banco).date(), true)
                         != RelatorioGerado::Armazenado)
            throw platform::Error(QStringLiteral("Não Existe dados para ser impresso."));
        transacao.commit();
    } catch (const std::exception& e) {
        platform::Messages::erro(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + QString::fromUtf8(e.what()));
        return;
    }
    legendas(!envia);
    frame::DefineLinhaGravada(t, {{QStringLiteral("SITUACAO_APROVACAO"), nova},
                           {QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"),
                            envia ? QStringLiteral("Aguardando Aprovação") : QStringLiteral("Pendente")},
                           {QStringLiteral("USUARIO_APROVA"), QVariant()},
                           {QStringLiteral("DATA_APROVA"), QVariant()},
                           {QStringLiteral("SITUACAO_APROVA"), nova},
                           {QStringLiteral("DATA_APROVACAO"), QVariant()},
                           {QStringLiteral("USUARIO_APROVACAO"), QVariant()}});
    MostraSituacaoAprovacao();
    detalhe_.HabilitaCamposTitulo(envia);
}

} // namespace tulva::receivables
