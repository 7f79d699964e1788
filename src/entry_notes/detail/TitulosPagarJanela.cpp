// The detail window's payables group: its three commands set by their rules on every move in the
// list and by the category, and a payable row of a company the user may not use refused before
// it is posted.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"

#include "frame/Rotinas.h"
#include "frame/TF_Preview.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QMessageBox>
#include <QPushButton>

namespace tulva::entry_notes::detail {

using namespace Qt::StringLiterals;

EstadoTitulosPagar TF_Nota_Entrada_Detalhe_Novo::estadoTitulosPagar() const
{
    EstadoTitulosPagar e;
    e.situacao = situacao();
    e.possuiTitulo = Q_Titulo_Pagar->active() && !Q_Titulo_Pagar->isEmpty();
    if (e.possuiTitulo) {
        const platform::Field* tributacao = Q_Titulo_Pagar->findField(u"SEQUENCIAL_TRIBUTACAO_ENTRADA"_s);
        e.tituloImpostoRetido = tributacao && !Q_Titulo_Pagar->isNullOf(*tributacao);
    }
    e.obrigatorioTituloPagar = vObrigatorioTituloPagar;
    e.contratoDespesa = contrato_despesa;
    e.creditoIcmsAtivoPermanente = v_credito_icms_ativo_permanente;
    e.distribuicaoCompleta = notaDistribuida_;
    return e;
}

namespace {

void Aplica(const BotoesTitulosPagar& b, QPushButton* incluir, QPushButton* modificar, QPushButton* excluir)
{
    if (b.incluir) incluir->setEnabled(*b.incluir);
    if (b.modificar) modificar->setEnabled(*b.modificar);
    if (b.excluir) excluir->setEnabled(*b.excluir);
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll()
{
    Aplica(BotoesAposRolagem(estadoTitulosPagar()), b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento);
    TravaComandosSemSubJanela();
}

void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar()
{
    Aplica(BotoesPorCategoria(estadoTitulosPagar()), b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento);
    TravaComandosSemSubJanela();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarBeforePost()
{
    // The row keeps its company only when the connected user is permitted on it; any other
    // company (or none) is refused here, before the row goes to the database.
    const QVariant empresa = Q_Titulo_Pagar->field(u"CODIGO_EMPRESA"_s).value();
    const QVariant permitida =
        platform::isNull(empresa)
            ? QVariant()
            : frame::BuscaValor(Q_Titulo_Pagar->database()->connection(), u"TULVA_FIS.EMPRESA"_s, u"Codigo_Empresa"_s,
                                u"Codigo_Empresa"_s, empresa, u"tulva.permissao_empresa(codigo_empresa) = 1"_s);
    if (platform::isNull(permitida)) {
        platform::Messages::padrao(u"Empresa não permitida ou não cadastrada!"_s, QMessageBox::Critical);
        platform::abortSilently();
    }
    Q_Titulo_Pagar->field(u"CODIGO_EMPRESA"_s).setValue(permitida);
}

void TF_Nota_Entrada_Detalhe_Novo::view_Titulo_PagarDblClick()
{
    if (b_modifica_vencimento->isEnabled()) b_modifica_vencimento->click();
}

std::unique_ptr<ProtocoloPagamento> TF_Nota_Entrada_Detalhe_Novo::RelatorioProtocolo()
{
    Q_Protocolo->close();
    Q_Protocolo->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    Q_Protocolo->last();
    Q_Protocolo->first();
    if (Q_Protocolo->isEmpty()) return nullptr;
    // The company's country of the configuration row decides the number formats; without the
    // row the numbers print as they are.
    const platform::Result config =
        Q_Protocolo->database()->connection().exec(u"SELECT /*PRG #1754*/ codigo_pais_empresa FROM tulva.config_tulva LIMIT 1"_s);
    std::optional<int> pais;
    if (config.rowCount() > 0) pais = config.value(0, 0).toInt();
    linhasProtocolo_ = std::make_unique<platform::DatasetRowSource>(*Q_Protocolo);
    return std::make_unique<ProtocoloPagamento>(*linhasProtocolo_, pais);
}

void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick()
{
    // Q_Protocolo closed and the preview released when the command ends, also on error.
    struct Fecha {
        TF_Nota_Entrada_Detalhe_Novo& janela;
        ~Fecha()
        {
            janela.Q_Protocolo->close();
            janela.linhasProtocolo_.reset();
        }
    } fecha{*this};
    const std::unique_ptr<ProtocoloPagamento> relatorio = RelatorioProtocolo();
    if (!relatorio) {
        platform::Messages::advertencia(u"Não existe Protocolo a ser impresso!"_s);
        return;
    }
    const platform::RenderedReport paginas = relatorio->render();
    const auto previa = std::make_unique<frame::TF_Preview>(this);
    if (const auto escolha = previa->Execute(paginas, relatorio->title)) platform::printPages(paginas, *escolha, relatorio->title);
}

} // namespace tulva::entry_notes::detail
