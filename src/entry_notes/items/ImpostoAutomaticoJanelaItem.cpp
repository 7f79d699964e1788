// "Detalhes Item Entrada": the automatic entry taxes. Whether they apply to the item (with the
// rules button and the lock), the tax controls locked, cleared and painted by ImpostoAutomaticoItem's
// table, and on material entry the ICMS, IPI and PIS/COFINS rules written into the item through
// each field's own enter and exit handlers.
#include "entry_notes/items/ImpostoAutomaticoItem.h"
#include "entry_notes/items/TF_MsgRegraNaoLocalizada.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"

#include "entry_notes/tax_rules/RegraImpostoEntrada.h"
#include "frame/Cores.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QPushButton>
#include <QScopeGuard>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

const char* const kSqlDevolucaoCategoria = R"(
    SELECT /*PRG #1755*/ COALESCE(MAX(c.devolucao), 0)
      FROM tulva_mat.categoria_nota_entrada c
     WHERE c.numero = CAST(:categoria AS numeric))";

// The participant's entity: the supplier's when the note has one (not 0), else the client's; 0
// when there is none.
const char* const kSqlEntidadeParticipante = R"(
    SELECT /*PRG #1755*/ COALESCE(
             CASE WHEN COALESCE(CAST(:fornecedor AS numeric), 0) <> 0
                  THEN (SELECT e.id_entidade FROM tulva_mat.fornecedor f
                          JOIN tulva_ven.entidade e ON e.id_entidade = f.id_entidade
                         WHERE f.codigo_fornecedor = CAST(:fornecedor AS numeric))
                  ELSE (SELECT e.id_entidade FROM tulva_fin.cliente c
                          JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade
                         WHERE c.codigo_cliente = CAST(:cliente AS numeric)) END, 0))";

QDate ComoDia(const QVariant& v) { return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate(); }

bool EmEdicao(const platform::Query* q)
{
    return q && q->editing();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaImpostoEntradaAutomatico()
{
    if (!MainTable || aplicandoRegras_) return;
    platform::Connection& banco = MainTable->database()->connection();
    const int devolucao =
        banco.scalar(QString::fromUtf8(kSqlDevolucaoCategoria), {{u"categoria"_s, valorNota("SEQUENCIAL_CATEGORIA_ENTRADA")}}).toInt();
    const bool ativo = devolucao == 0 && tax_rules::ImpostoEntradaAutomaticoAtivo(banco);
    const QVariant inicio = ativo ? tax_rules::InicioImpostoEntradaAutomatico(banco) : QVariant();
    vDataImpostoEntradaAutomatico_ = ativo ? ComoDia(inicio) : QDate();
    estado_.impostoEntradaAutomatico = AplicaImpostoEntradaAutomatico(devolucao, ativo, inicio, valorNota("DATA_ENTRADA"));
    btnRegrasImposto->setVisible(estado_.impostoEntradaAutomatico);
    if (estado_.impostoEntradaAutomatico) BloqueiaCamposImpostos();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaCamposImpostos()
{
    for (const ControleImposto& c : TabelaControlesImposto()) {
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(c.controle))) w->setEnabled(false);
        if (c.botao)
            if (QWidget* b = findChild<QWidget*>(QString::fromLatin1(c.botao))) b->setEnabled(false);
    }
    PintaCamposImpostos(frame::CorDoNome(u"clBtnFace"_s));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaCamposImpostos()
{
    if (MainTable && EmEdicao(MainTable))
        for (const ControleImposto& c : TabelaControlesImposto())
            if (c.limpa) {
                colocaCampo(c.coluna, QVariant());
                if (c.descricao) colocaCampo(c.descricao, QVariant());
            }
    for (const ControleImposto& c : TabelaControlesImposto()) {
        if (!c.limpa) continue; // the cost boxes keep their state
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(c.controle))) w->setEnabled(false);
        if (c.botao)
            if (QWidget* b = findChild<QWidget*>(QString::fromLatin1(c.botao))) b->setEnabled(false);
    }
    PintaCamposImpostos(frame::CorDoNome(u"clBtnFace"_s));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PintaCamposImpostos(const QColor& cor)
{
    const auto pinta = [&](const char* nome) {
        QWidget* w = nome ? findChild<QWidget*>(QString::fromLatin1(nome)) : nullptr;
        if (!w) return;
        QPalette p = w->palette();
        p.setColor(QPalette::Base, cor);
        p.setColor(QPalette::Window, cor);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    for (const ControleImposto& c : TabelaControlesImposto())
        if (c.pinta) {
            pinta(c.controle);
            pinta(c.pintaTambem);
        }
}

qint64 TF_Nota_Entrada_Detalhe_Item_Novo::EntidadeParticipante() const
{
    return MainTable->database()
        ->connection()
        .scalar(QString::fromUtf8(kSqlEntidadeParticipante),
                {{u"fornecedor"_s, valorNota("CODIGO_FORNECEDOR")}, {u"cliente"_s, valorNota("CODIGO_CLIENTE")}})
        .toLongLong();
}

QList<QWidget*> TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegraAutomatica(const TabelaRegra& tabela, const QVariantList& valores)
{
    QList<QWidget*> travados;
    const auto trava = [&travados](QWidget* w) {
        if (!w) return;
        w->setEnabled(false);
        travados.append(w);
    };
    const auto controle = [this](const char* nome) { return nome ? findChild<QWidget*>(QString::fromLatin1(nome)) : nullptr; };
    // A given value through the edit's own handlers, then locked with its lookup; an empty one
    // opened for typing (or left as it is).
    const auto aplica = [&](const PassoRegra& passo) {
        const PosicaoRegra& p = *passo.posicao;
        QWidget* w = controle(p.controle);
        QWidget* botao = controle(p.botao);
        if (!passo.presente) {
            if (p.seVazio == SeVazio::Habilita) {
                if (w) w->setEnabled(true);
                if (botao) botao->setEnabled(true);
            }
            return;
        }
        auto* dado = dynamic_cast<platform::DataAware*>(w);
        if (p.rotinas && dado && dado->onEnter) dado->onEnter(*w);
        colocaCampo(p.coluna, passo.valor);
        if (p.rotinas && dado && dado->onExit) dado->onExit(*w);
        trava(w);
        trava(botao);
    };
    colocaCampo(tabela.colunaId, valores.at(0));
    for (const PassoRegra& passo : PassosDaRegra(tabela.posicoes, valores)) aplica(passo);
    for (const CreditoRegra& c : tabela.creditos) {
        const int credito = CreditoDaRegra(c.indice < valores.size() ? valores.at(c.indice) : QVariant());
        colocaCampo(c.coluna, credito);
        if (credito > 0) {
            Valor_Unitario();
            trava(controle(c.caixa));
        }
    }
    if (tabela.indiceFormato >= 0) {
        const QVariant formato = tabela.indiceFormato < valores.size() ? valores.at(tabela.indiceFormato) : QVariant();
        colocaCampo("FORMATO_ICMS_ST_RETIDO", formato);
        if (!formato.isNull() && !formato.toString().isEmpty()) {
            DBLCBFormatoICMSSTCloseUp();
            trava(DBLCBFormatoICMSST);
        }
    }
    for (const PassoRegra& passo : PassosDaRegra(tabela.finais, valores)) aplica(passo);
    return travados;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegrasAutomaticas()
{
    VerificaImpostoEntradaAutomatico();
    if (!estado_.impostoEntradaAutomatico) return true;
    const auto focaCodigo = [this] {
        if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus(Qt::OtherFocusReason);
    };
    platform::Connection& banco = MainTable->database()->connection();
    const qint64 categoria = valorNota("SEQUENCIAL_CATEGORIA_ENTRADA").toLongLong();
    const qint64 classificacao = valorItem("ID_CLASSIFICACAO_FISCAL").toLongLong();
    const qint64 enquadramento = valorNota("ENQUADRAMENTO").toLongLong();
    const QDate entrada = ComoDia(valorNota("DATA_ENTRADA"));
    aplicandoRegras_ = true;
    const auto fim = qScopeGuard([this] { aplicandoRegras_ = false; });
    bool falta[3] = {false, false, false};
    QList<QWidget*> travados; // the controls of the given values
    const BlocoRegra blocos[] = {BlocoRegra::Icms, BlocoRegra::Ipi, BlocoRegra::PisCofins};
    std::optional<qint64> entidade;
    const auto daEntidade = [&] {
        if (!entidade) entidade = EntidadeParticipante();
        return *entidade;
    };
    for (int i = 0; i < 3; ++i) {
        const BlocoRegra bloco = blocos[i];
        try {
            tax_rules::TRetornaRegra regra;
            switch (bloco) {
            case BlocoRegra::Icms:
                regra = tax_rules::BuscaRegraICMSEntrada(categoria, valorNota("UF_CLIENTE_FORNECEDOR").toString(),
                                                         valorNota("UF_EMPRESA").toString(), valorNota("NATUREZA_ESTABELECIMENTO").toLongLong(),
                                                         enquadramento, classificacao, entrada, banco);
                break;
            case BlocoRegra::Ipi: regra = tax_rules::BuscaRegraIPIEntrada(categoria, classificacao, daEntidade(), entrada, banco); break;
            case BlocoRegra::PisCofins:
                regra = tax_rules::BuscaRegraPISCOFINSEntrada(categoria, classificacao, enquadramento, daEntidade(), entrada, banco);
                break;
            }
            if (!RegraEncontrada(regra.valores())) {
                falta[i] = true;
                continue;
            }
            travados += AplicaRegraAutomatica(TabelaDaRegra(bloco), regra.valores());
        } catch (const std::exception& e) {
            platform::Messages::erro(MensagemErroRegra(bloco, QString::fromUtf8(e.what())));
            LimpaCamposImpostos();
            if (bloco != BlocoRegra::Ipi) focaCodigo(); // the IPI block's failure leaves the focus where it is
            return false;
        }
    }
    if (falta[0] || falta[1] || falta[2]) {
        {
            const auto dialogo = std::make_unique<TF_MsgRegraNaoLocalizada>(this, *MainTable, nota());
            platform::Guarded([&] { dialogo->ChamaTela(falta[0], falta[1], falta[2]); });
        }
        LimpaCamposImpostos();
        focaCodigo();
        return false;
    }
    // A later field's recomputation may open an edit a rule gave: every given value stays locked.
    for (QWidget* w : travados) w->setEnabled(false);
    return true;
}

} // namespace tulva::entry_notes::items
