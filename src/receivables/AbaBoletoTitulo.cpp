// The title detail's boleto actions.
#include "receivables/AbaBoletoTitulo.h"

#include "boleto_issuing/NotificacaoBoleto.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/TF_Notify.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tulva::receivables {

using namespace Qt::StringLiterals;
using platform::Messages;

namespace {

const QString kSemBoletoComplemento = u"Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"_s;
// Shared by AtualizarClick, AtualizarLista and Converte, so the three refusals read the same.
const QString kUseComplementar =
    u"Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!"_s;

} // namespace

// Keeps a reference to the detail window, which has to outlive this object. The queries take the
// key as :titulo, and each use closes, binds and opens them again, so no result is carried over
// from an earlier title.
AbaBoletoTitulo::AbaBoletoTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe) : detalhe_(detalhe)
{
    platform::FormBuilder ui(&detalhe, detalhe.Q_Titulo_Receber->database());
    // The title's instructions that changed its value after a boleto was issued.
    Q_InstrucaoValor = ui.query(u"Q_InstrucaoValor"_s, uR"(
        SELECT i.sequencial_instrucao_receber
          FROM tulva_fin.instrucao_titulo i
          JOIN tulva_fin.instrucao_cobranca k ON k.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
         WHERE i.sequencial_titulo_receber = :titulo
           AND k.campo_modificacao = 'V' AND k.tipo_complemento = 'N' AND k.atualiza_titulo = 1
           AND EXISTS (SELECT 1 FROM tulva_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = i.sequencial_titulo_receber))"_s);
    // The conversion items that made this title from a substitute or complementary boleto.
    Q_VerficaConversao = ui.query(u"Q_VerficaConversao"_s, uR"(
        SELECT i.sequencial_conversao FROM tulva_fin.item_conversao_receber i
         WHERE i.sequencial_titulo_destino = :titulo AND i.origem = 'B')"_s);
    // Gives one value, which Converte compares with 1 to allow the conversion and with 0 to choose
    // the refusal text.
    Q_RetiradaBanco = ui.query(u"Q_RetiradaBanco"_s,
                               u"SELECT tulva_fin_pkg_titulo_receber.possui_retirada_banco(:titulo) AS possui_retirada_banco"_s);
}

// The key of the title open in the detail. AtualizarLista does not use it: there a local of the
// same name holds the key of each marked row.
QVariant AbaBoletoTitulo::chave() const { return detalhe_.Q_Titulo_Receber->field(u"CHAVE"_s).value(); }

// Calls ReabreBoletos before looking, so the answer does not rest on what was loaded earlier.
// Although const, it therefore touches the detail's boleto query each time.
bool AbaBoletoTitulo::TemBoletos() const
{
    detalhe_.ReabreBoletos();
    return !detalhe_.qryTituloReceberBoleto->isEmpty();
}

// Gate passed before a boleto is shown, sent, generated or converted. A title with no linked
// invoice passes, as does one whose invoice has situation "A". With several invoices, only the one
// with the lowest sequencial_nota_saida decides. On refusal, emLista throws an Error whose text
// the list run can record; otherwise the user sees the message and the action is aborted, so
// callers need no result to test.
void AbaBoletoTitulo::VerificaSituacaoNota(const QVariant& titulo, bool emLista)
{
    const auto r = detalhe_.Q_Titulo_Receber->database()->connection().exec(uR"(
        SELECT nf.situacao, nf.numero_documento
          FROM tulva_fin.relacionamento_titulo_receber rt
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
          JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
         WHERE rt.sequencial_titulo_receber = :titulo
         ORDER BY rt.sequencial_nota_saida
         LIMIT 1)"_s,
                                                                            {{u"titulo"_s, titulo}});
    // Trimmed so that a value padded with spaces still matches.
    if (r.rowCount() == 0 || r.value(0, 0).toString().trimmed() == u"A"_s) return;
    const QString texto = u"Só é possível visualizar o boleto se a Nota Fiscal "_s + platform::textOf(r.value(0, 1)) + u" estiver Autorizada!"_s;
    if (emLista) throw platform::Error(texto);
    Messages::erro(texto + u" Por favor, verifique!"_s);
    platform::abortSilently();
}

// The button's state is tested here too, so a direct call obeys it just as a click does. Without a
// boleto the user may generate one through AtualizarClick, and the method ends there without
// opening the viewer.
void AbaBoletoTitulo::VisualizaClick()
{
    detalhe_.ImpressaoBoletoPelaTelaTituloReceber = false;
    if (!detalhe_.B_Visualiza->isEnabled()) return;
    if (TemBoletos()) {
        VerificaSituacaoNota(chave(), false);
        boleto_issuing::TF_eDocImpressaoBoleto boletos(&detalhe_);
        boletos.ImpressaoBoletoPelaTelaTituloReceber = false;
        boletos.Empresa = platform::valueOrZero(detalhe_.Q_Titulo_Receber->field(u"CODIGO_EMPRESA"_s).value());
        boletos.ImprimeBoletoGerado(platform::valueOrZero(chave()), true);
        return;
    }
    if (Messages::padrao(u"ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"_s, QMessageBox::Warning,
                         QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        AtualizarClick();
}

// Prepares everything before the window opens: client and company data, the boleto file, then the
// entity with its tags. If the data or the file is missing an Error is thrown, so the notification
// window never appears without its attachment.
void AbaBoletoTitulo::EnviaClick()
{
    if (!detalhe_.B_Envia->isEnabled()) return;
    if (!TemBoletos()) {
        if (Messages::padrao(u"ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"_s, QMessageBox::Warning,
                             QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
            AtualizarClick();
        return;
    }
    VerificaSituacaoNota(chave(), false);
    if (!Messages::confirmacao(u"Deseja Gerar Notificação para o Título Selecionado?"_s)) return;

    platform::Connection& banco = detalhe_.Q_Titulo_Receber->database()->connection();
    const double titulo = platform::valueOrZero(chave());
    const auto dados = boleto_issuing::LeDadosAvisoBoleto(banco, titulo);
    if (!dados) throw platform::Error(u"Não foi possível ler o cliente e a empresa do título."_s);
    // The newest boleto, written under the name part of its recorded name into the private boleto
    // folder (never a path the stored name makes up).
    boleto_issuing::TF_eDocImpressaoBoleto boletos(&detalhe_);
    boletos.Empresa = platform::valueOrZero(detalhe_.Q_Titulo_Receber->field(u"CODIGO_EMPRESA"_s).value());
    const QString arquivo = boletos.carregarBoleto(titulo);
    if (arquivo.isEmpty()) throw platform::Error(u"Não foi possível gravar o arquivo do boleto do título."_s);
    // Deletes the file however the method ends, by return or by exception. It is declared before
    // janela, and locals are destroyed in reverse order, so the window that holds the attachment
    // is gone before the file is.
    struct Remove {
        QString arquivo;
        ~Remove() { QFile::remove(arquivo); }
    } remove{arquivo};
    const QString nome = QFileInfo(arquivo).fileName();

    frame::TEntidade entidade;
    entidade.idEntidade = dados->idEntidade;
    entidade.ListaTags = dados->tags;
    entidade.adicionarTag(u"<LISTA_ANEXO>"_s, nome);
    // This name is read from the list window's query, while the company code above comes from the
    // detail's query.
    entidade.adicionarTag(u"<RAZAO_SOCIAL_REPRESENTANTE>"_s,
                          platform::textOf(detalhe_.Lista().Q_Titulo_Receber->field(u"NOME_REPRESENTANTE"_s).value()));
    // These tags have no value in this action; they are added with empty text so that the entity
    // still carries them.
    for (const QString& vazia : {u"<DATA_REMESSA>"_s, u"<CONTA_REMESSA>"_s, u"<AGENCIA_REMESSA>"_s, u"<CLIENTE_TITULOS_VENCIMENTO_DIA>"_s})
        entidade.adicionarTag(vazia, QString());

    frame::TF_Notify janela(&detalhe_, &banco);
    janela.gerenciarNotificacoes(u"TULVA_VEN.ENTIDADE"_s, {entidade}, true, dados->codigoEmpresa, 1);
    janela.adicionarAnexo({nome, arquivo, frame::TF_Notify::getTamanhoArquivoFormatado(arquivo), {}});
    // The company's automatic text when it sends boleto e-mails, only the text of process 1;
    // otherwise the user types subject and message.
    if (dados->enviarEmailBoleto.toInt() == 1 && dados->idProcesso.toInt() == 1) {
        janela.edtAssunto->setText(platform::textOf(dados->assunto));
        janela.meMensagens->appendPlainText(platform::textOf(dados->mensagem));
    }
    platform::Dialogs::exec(janela);
}

// Generates a boleto for the open title. The checks run in order: invoice, receipts,
// value-changing instructions, account approval; the first to fail ends the action, and only then
// does the dialog open.
void AbaBoletoTitulo::AtualizarClick()
{
    platform::Query& titulo = *detalhe_.Q_Titulo_Receber;
    // Pending edits are saved first, because the checks below query the database, and edit() then
    // puts the title back in editing. The button is tested after this, so a change the save makes
    // to its state counts.
    if (titulo.editing()) {
        detalhe_.Grava();
        titulo.edit();
    }
    if (!detalhe_.B_Atualizar->isEnabled()) return;
    VerificaSituacaoNota(chave(), false);
    if (detalhe_.HistoricoRecebimento->TemBaixas()) {
        Messages::informacao(kUseComplementar);
        return;
    }
    // The query may still be open from an earlier click, so it is closed before the new key is
    // bound. A single row is enough to refuse.
    Q_InstrucaoValor->close();
    Q_InstrucaoValor->bind(u"titulo"_s, chave());
    Q_InstrucaoValor->open();
    if (!Q_InstrucaoValor->isEmpty()) {
        Messages::informacao(
            u"Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou Complementar!"_s);
        return;
    }
    const auto campo = [&](const char* c) { return titulo.field(QString::fromLatin1(c)).value(); };
    // The account's key and number have to come from the same side. A SEQ_CONTA_CORRESPONDENTE of
    // 7 selects 7 with NUMERO_CONTA_CORRESPONDENTE; null or 0 selects SEQUENCIAL_CONTA_CORRENTE
    // with NUMERO_CONTA.
    const bool correspondente = platform::valueOrZero(campo("SEQ_CONTA_CORRESPONDENTE")) > 0;
    const double conta = platform::valueOrZero(campo(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE"));
    const QString numero = platform::textOf(campo(correspondente ? "NUMERO_CONTA_CORRESPONDENTE" : "NUMERO_CONTA"));
    platform::Connection& banco = titulo.database()->connection();
    // A refusal here just returns, adding no message; the list run passes false as the third
    // argument and records its own text instead.
    if (!frame::VerificaHomologacaoBoleto(banco, numero, true, platform::valueOrZero(campo("ID_ESPECIE_COBRANCA")), conta)) return;
    const auto desconto = banco.exec(u"SELECT desconto_abatimento_boleto FROM tulva_ven.parametros WHERE codigo_empresa = :e"_s,
                                     {{u"e"_s, campo("CODIGO_EMPRESA")}});
    TF_Titulo_Receber_Novo_Detalhe_Boleto boleto(&detalhe_);
    boleto.setSequencialTitulo(platform::valueOrZero(chave()));
    // A company with no row in parametros gets the option switched off.
    boleto.habilitaOpcaoValorDocumento(desconto.rowCount() > 0 && desconto.value(0, 0).toInt() == 1);
    platform::Dialogs::exec(boleto);
    if (boleto.getNovoBoletoGerado()) detalhe_.ReabreBoletos();
}

// Runs over the titles marked in the list that have no boleto. Most refusals are stored as an
// inconsistency of the title and the run goes on to the next, while receipts or a changed original
// value throw and end it. Titles that pass share one dialog window: it is shown for the first, and
// the list's stored answers are applied for the others.
void AbaBoletoTitulo::AtualizarLista()
{
    TF_Titulo_Receber_Novo& lista = detalhe_.Lista();
    platform::Query& q = *lista.Q_Titulo_Receber;
    platform::Connection& banco = q.database()->connection();
    TF_Titulo_Receber_Novo_Detalhe_Boleto janela(&detalhe_);
    // The marked titles without a boleto, each with the row it was marked on: the run goes
    // straight back to it while the list still holds it there.
    QList<std::pair<QVariant, int>> marcados;
    // Keys are collected before any work because the second loop moves this same query's cursor,
    // which would disturb a walk still in progress.
    for (q.first(); !q.eof(); q.next())
        if (q.field(u"check"_s).asString() == u"1"_s && q.field(u"QTDE_BOLETOS"_s).asInteger() == 0)
            marcados.push_back({q.field(u"CHAVE"_s).value(), q.recNo()});
    for (const auto& [chave, linha] : marcados) {
        // A title no longer found is passed over without a record, and its earlier inconsistencies
        // stay.
        if (!q.locateAt(linha, u"CHAVE"_s, chave)) continue;
        const double titulo = platform::valueOrZero(chave);
        // Reads whatever row q stands on at the moment of the call, so nothing between locateAt
        // and the last use may move the cursor.
        const auto campo = [&](const char* c) { return q.field(QString::fromLatin1(c)).value(); };
        // Reasons left by an earlier run are cleared first, so what remains afterwards describes
        // this attempt.
        banco.execute(u"DELETE FROM tulva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = :t"_s, {{u"t"_s, titulo}});
        if (platform::textOf(campo("TIPO_COBRANCA")).trimmed() != u"CO"_s) {
            lista.InsereInconsistencia(titulo, u"Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"_s);
            continue;
        }
        if (!platform::isNull(campo("DATA_BAIXA"))) {
            lista.InsereInconsistencia(titulo, u"Não é permitido gerar boleto de títulos liquidados!"_s);
            continue;
        }
        // An invoice refusal does not skip the title at once: the account checks still run, so one
        // pass can record both problems. The flag stops the title just before the dialog.
        bool recusado = false;
        try {
            VerificaSituacaoNota(chave, true);
        } catch (const platform::Error& e) {
            lista.InsereInconsistencia(titulo, e.message());
            recusado = true;
        }
        // The receipt history belongs to the detail window, so this title's receipts have to be
        // loaded before TemBaixas can answer for it.
        detalhe_.HistoricoRecebimento->CarregaBaixas(chave);
        // Ends the whole run, not just this title: later titles are not reached, and the ones
        // already handled keep their results.
        if (detalhe_.HistoricoRecebimento->TemBaixas()) throw platform::Error(kUseComplementar);
        Q_InstrucaoValor->close();
        Q_InstrucaoValor->bind(u"titulo"_s, chave);
        Q_InstrucaoValor->open();
        if (!Q_InstrucaoValor->isEmpty())
            throw platform::Error(
                u"Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou Complementar!"_s);
        const bool correspondente = platform::valueOrZero(campo("SEQ_CONTA_CORRESPONDENTE")) > 0;
        const double conta = platform::valueOrZero(campo(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE"));
        const double especie = platform::valueOrZero(campo("ID_ESPECIE_COBRANCA"));
        // Tests the title's own account even when a correspondent account is set, so a title with
        // only the latter is recorded as lacking an account.
        if (platform::valueOrZero(campo("SEQUENCIAL_CONTA_CORRENTE")) <= 0) {
            lista.InsereInconsistencia(titulo, u"Não foi informado a Conta Corrente no Título a Receber!"_s);
            detalhe_.vErroHomologacao = false;
            continue;
        }
        const QString numero = platform::textOf(campo(correspondente ? "NUMERO_CONTA_CORRESPONDENTE" : "NUMERO_CONTA"));
        if (!frame::VerificaHomologacaoBoleto(banco, numero, false, especie, conta)) {
            detalhe_.vErroHomologacao = true;
            const QString numeroConta = platform::textOf(banco.scalar(
                u"SELECT numero_conta FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :c"_s,
                {{u"c"_s, campo("SEQUENCIAL_CONTA_CORRENTE")}}));
            // The code is padded to at least five digits: 7 shows as 00007, and 123456 stays
            // whole.
            lista.InsereInconsistencia(titulo, u"ATENÇÃO: Não está homologada a impressão de boleto para a conta \" "_s + numeroConta
                                                   + u" \", espécie de cobrança "_s + QStringLiteral("%1").arg(qint64(especie), 5, 10, QChar(u'0'))
                                                   + u" e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"_s);
            continue;
        }
        if (recusado) continue;
        janela.ImpressaoBoletoPelaTelaTituloReceber = true;
        janela.setSequencialTitulo(titulo);
        // The flag lives in the detail, not in this method, so it outlasts the run: if it is
        // already set on entry, even the first title goes through without showing the dialog.
        if (!detalhe_.vMostrouTelaImpressaoBoleto) {
            detalhe_.vMostrouTelaImpressaoBoleto = true;
            janela.HabilitaDesabilitaComponentes(lista.BoletosNovos > 0);
            platform::Dialogs::exec(janela);
        } else {
            janela.setDataBase(lista.ImpressaoBoletoDataBase);
            janela.mmJustificativa->setPlainText(lista.ImpressaoBoletoJustificativa);
            janela.rdgValorDocumento->setItemIndex(lista.ImpressaoBoletoValorDocumento);
            (lista.ImprimeVisualiza == u"V"_s ? janela.B_Visualiza : janela.B_Imprime)->click();
            janela.B_Sair->click();
        }
    }
}

void AbaBoletoTitulo::ComplementarClick() { Converte(u"C"_s); }
void AbaBoletoTitulo::SubstituirClick() { Converte(u"S"_s); }

// Common path of both conversions: "C" requires that the title has receipts, and "S" that it has
// none, each refusal naming the other option. The window opens only when the title also has a
// boleto, passes the invoice check, did not itself come from a conversion, has the bank withdrawal
// and still has an updated value above zero.
void AbaBoletoTitulo::Converte(const QString& origem)
{
    const bool complementar = origem == u"C"_s;
    if (!TemBoletos()) {
        Messages::informacao(kSemBoletoComplemento);
        return;
    }
    VerificaSituacaoNota(chave(), false);
    Q_VerficaConversao->close();
    Q_VerficaConversao->bind(u"titulo"_s, chave());
    Q_VerficaConversao->open();
    // A row means this title is itself the product of a boleto conversion, and such a title cannot
    // be converted again.
    if (!Q_VerficaConversao->isEmpty()) {
        Messages::erro(complementar ? u"Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! "_s
                                    : u"Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! "_s);
        platform::abortSilently();
    }
    Q_RetiradaBanco->close();
    Q_RetiradaBanco->bind(u"titulo"_s, chave());
    Q_RetiradaBanco->open();
    const bool recebido = detalhe_.HistoricoRecebimento->TemBaixas();
    if (complementar && !recebido) {
        Messages::informacao(u"Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!"_s);
        return;
    }
    if (!complementar && recebido) {
        Messages::informacao(kUseComplementar);
        return;
    }
    platform::Connection& banco = detalhe_.Q_Titulo_Receber->database()->connection();
    const int retirada = Q_RetiradaBanco->field(u"POSSUI_RETIRADA_BANCO"_s).asInteger();
    // Taken from the list's current row, not from the detail's query.
    const double atualizado = detalhe_.Lista().Q_Titulo_Receber->field(u"VALOR_ATUALIZADO"_s).asFloat();
    if (retirada == 1 && atualizado > 0) {
        const auto reapresenta = [this] {
            // The title as the conversion left it (its open value, the write-off the settlement
            // rule gave it), shown again.
            detalhe_.AtualizaTituloReceber();
            detalhe_.ExecutaFormShow();
        };
        TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar janela(&detalhe_);
        janela.v_origem_processo = origem;
        if (!complementar) janela.setWindowTitle(u"Título a Receber Detalhe - Boleto Substituto"_s);
        // A substitution that fails also shows the title again, since the window may have changed
        // it before throwing; a failed complement goes straight to the caller. The bare throw
        // passes on the same exception.
        try {
            platform::Dialogs::exec(janela);
        } catch (...) {
            if (!complementar) reapresenta();
            throw;
        }
        reapresenta();
        return;
    }
    // From here on the conversion is already refused; the code is read only to name the
    // instruction in the message.
    const QString instrucao = platform::textOf(
        banco.scalar(u"SELECT codigo_instrucao_cancelamento FROM tulva_ven.parametros WHERE codigo_empresa = :e"_s,
                     {{u"e"_s, detalhe_.Q_Titulo_Receber->field(u"CODIGO_EMPRESA"_s).value()}}));
    // Chooses the reason. A complement gets one text covering both causes. For a substitute, a
    // withdrawal of 1 with an updated value of 0 reports the title as settled, and a withdrawal of
    // 0 reports the missing instruction.
    if (complementar) {
        Messages::informacao(u"Operação não permitida! O título não possui a instrução ("_s + instrucao
                             + u") de retirada do banco, ou já está baixado. Por favor verifique!"_s);
    } else if (retirada != 0) {
        // A negative updated value says nothing, as it always has.
        if (atualizado == 0) Messages::informacao(u"Operação não permitida porque o título já foi baixado. Por favor verifique!"_s);
    } else {
        Messages::informacao(u"Operação não permitida! O título não possui a instrução ("_s + instrucao
                             + u") de retirada do banco. Por favor verifique!"_s);
    }
}

} // namespace tulva::receivables
