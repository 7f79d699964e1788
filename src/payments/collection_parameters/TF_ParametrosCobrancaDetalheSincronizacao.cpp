// The account detail window's step 1: the account and its agreement registered with the boleto
// web service, or updated there, and the service's answers kept and opened.
#include "payments/collection_parameters/TF_ParametrosCobrancaDetalhe.h"

#include "payments/collection_parameters/SincronizacaoPlugBoleto.h"
#include "payments/collection_parameters/TF_ParametrosCobranca.h"

#include "boleto_web/ClientePlugBoleto.h"
#include "frame/Arquivos.h"
#include "frame/Rotinas.h"
#include "platform/DataSource.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"

#include <QPushButton>

namespace tulva::payments {

// The account goes first because the agreement's body carries the account's id, whether that id
// was already stored or has just been created. Both answers reach Pr_RegistraSincronizacao
// together, so nothing is recorded when either request throws.
void TF_ParametrosCobrancaDetalhe::B_SyncClick()
{
    // Raised before the first call, so an exception of any kind leaves it true.
    // Pr_RegistraSincronizacao lowers it once the answers are saved.
    FBadSync = true;
    platform::Dataset& d = linha();
    const double parametro = d.field(QStringLiteral("SEQUENCIAL_PARAMETRO_COBRANCA")).asFloat();
    const QVariant especie = d.field(QStringLiteral("ID_ESPECIE_COBRANCA")).value();
    try {
        boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
        const boleto_web::ConfiguracaoPlugBoleto& c = cliente.configuracao();

        // The account: created the first time, updated by its id afterwards.
        const boleto_web::Json conta = CorpoContaPlugBoleto(banco(), SequencialCC);
        QByteArray respostaConta;
        qint64 idConta = IdContaPlugBoleto(banco(), SequencialCC);
        // Zero stands for an account with no id recorded yet. The new id is stored as soon as it
        // is read from the answer, ahead of the agreement's request, which needs it.
        if (idConta == 0) {
            respostaConta = cliente.post(boleto_web::PlugBoletoURLContas(c), conta);
            idConta = IdCriadoPlugBoleto(respostaConta, QStringLiteral("Ocorreu um erro ao salvar o ID_CONTA_PLUGBOLETO, Verifique: "));
            GravaIdContaPlugBoleto(banco(), SequencialCC, idConta);
        } else {
            gravaLinha();
            respostaConta = cliente.put(boleto_web::PlugBoletoURLConta(c, QString::number(idConta)), conta);
            // The row is put back in edit only if saving took it out of that state. The
            // agreement's branch below does the same.
            if (!Editando()) d.edit();
        }

        // The agreement, with the account's newest remittance number.
        const boleto_web::Json convenio = CorpoConvenioPlugBoleto(
            banco(), parametro, UltimaRemessaConta(banco(), lista_.Empresa(), SequencialCC), double(idConta));
        QByteArray respostaConvenio;
        const qint64 idConvenio = IdConvenioPlugBoleto(banco(), especie);
        if (idConvenio == 0) {
            respostaConvenio = cliente.post(boleto_web::PlugBoletoURLConvenios(c), convenio);
            GravaIdConvenioPlugBoleto(banco(), especie,
                                      IdCriadoPlugBoleto(respostaConvenio,
                                                         QStringLiteral("Ocorreu um erro ao salvar o ID_CONVENIO_PLUGBOLETO, Verifique: ")));
        } else {
            gravaLinha();
            respostaConvenio =
                cliente.put(boleto_web::PlugBoletoURLConvenio(c, QString::number(idConvenio)), convenio);
            if (!Editando()) d.edit();
        }

        // The two answers are kept as one text, the account's first, with five spaces between
        // them.
        Pr_RegistraSincronizacao(frame::UsuarioBanco(banco()), QStringLiteral("arq_json_sincronizacao.txt_"), parametro,
                                 QDateTime::currentDateTime(), respostaConta + QByteArray(5, ' ') + respostaConvenio);
    } catch (const boleto_web::ErroProtocoloPlugBoleto& e) {
        // Only the service's protocol errors are reworded here, with the body's text added. Other
        // exceptions leave the method as they were thrown.
        FBadSync = true;
        throw platform::Error(QStringLiteral("Houve um erro ao Sincronizar a Conta e Convênio com o PlugBoleto:") + e.textoCorpo());
    }
    // The account list read again, the same row current and in edit.
    lista_.RelocalizaLinha(parametro);
    // The row is asked for again through linha(), since the list has just been repositioned.
    if (!Editando()) linha().edit();
}

// The order matters: the fields are filled and saved, the user is told, and only then is the
// step's flag lowered and the step's button refreshed. If Grava() throws, neither the success
// message nor the change of step happens.
void TF_ParametrosCobrancaDetalhe::Pr_RegistraSincronizacao(const QString& usuario, const QString& prefixo, double parametro,
                                                            const QDateTime& momento, const QByteArray& conteudo)
{
    gravaLinha();
    platform::Dataset& d = linha();
    d.field(QStringLiteral("USUARIO_SINCRONIZACAO")).setValue(usuario);
    d.field(QStringLiteral("DATA_SINCRONIZACAO")).setValue(momento);
    // Fifteen significant digits keep a large key in plain digits: 1234567 stays "1234567", where
    // the default precision of six would give "1.23457e+06".
    d.field(QStringLiteral("NOME_ARQUIVO_SYNC")).setValue(prefixo + QString::number(parametro, 'g', 15));
    d.field(QStringLiteral("ARQUIVO_SYNC")).setValue(QString::fromUtf8(conteudo));
    Grava();
    platform::Messages::padrao(QStringLiteral("Dados Sincronizados com Sucesso!"), QMessageBox::Information);
    d.edit();
    // Lowered before Fn_PassoHabilitado(1) is asked, so that the answer is worked out on the
    // finished synchronisation.
    FBadSync = false;
    B_P1->setEnabled(Fn_PassoHabilitado(1));
    B_P1Click();
}

// The text and its name are read from the table rather than from the row on screen, so what opens
// is what was saved. With no row or an empty text the click does nothing.
void TF_ParametrosCobrancaDetalhe::DBTArquivoSyncClick()
{
    const platform::Result r = banco().exec(QStringLiteral("SELECT arquivo_sync, nome_arquivo_sync FROM tulva_fin.parametros_cobranca "
                                                           "WHERE sequencial_parametro_cobranca = :p"),
                                            {{QStringLiteral("p"), linha().field(QStringLiteral("SEQUENCIAL_PARAMETRO_COBRANCA")).value()}});
    if (r.rowCount() == 0 || r.value(0, 0).toString().isEmpty()) return;
    try {
        // Under its name's last part, as a text file: "arq_json_sincronizacao.txt_15" is opened as
        // "arq_json_sincronizacao.txt_15.txt".
        const QString arquivo = frame::GravaDocumentoPrivado(r.value(0, 1).toString(), r.value(0, 0).toString().toUtf8(), QStringLiteral(".txt"));
        if (!frame::AbreArquivo(arquivo)) throw platform::Error(arquivo);
    } catch (const std::exception&) {
        throw platform::Error(QStringLiteral("Erro ao Abrir o Arquivo de Sincronização!"));
    }
}

} // namespace tulva::payments
