// The demo's Documents road, through the host program, libtulvafat and the emission server's
// stand-in (which the console asks for its status).
#include "host/DemoDocumentos.h"

#include "host/DemoBoletos.h"
#include "host/DemoCobranca.h"
#include "host/DemoNFe.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace tulva::host {

namespace {

// Company 1 on electronic notes; the sample romaneio, its two orders, notes and NF-e (authorised), the duplicata species and the
// notes' titles, made once; the boleto title's boleto taken away so the run makes it again.
// Returns the boleto title's key.
int CadastrosDocumentos(platform::Connection& banco, const QString& cnpj)
{
    // Most rows are made once and kept, while the updates act on every run: utiliza_nfe is set to
    // 1 again and the romaneio's data_baixa is cleared. The order items share one statement,
    // guarded for each order separately, so a missing one is added alone. An access key is put
    // together from '50', year and month (4), the CNPJ and a tail of 24 digits holding the note
    // number: with a CNPJ of 14 digits that makes the 44 of an NF-e key.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva.empresas_permitidas
           SELECT tulva.usuario_banco(), 1 WHERE NOT EXISTS (SELECT 1 FROM tulva.empresas_permitidas
                                                              WHERE username = tulva.usuario_banco() AND codigo_empresa = 1))",
        R"(INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)
           ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 1)",
        R"(INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo)
           VALUES (9604, 'CARTEIRA (demonstração)', 'CA') ON CONFLICT DO NOTHING)",
        // A boleto species of the road's own (bank 1's wallet), so that its homologation touches no other road's.
        R"(INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira, tipo)
           VALUES (9606, 'BOLETO BANCO DO BRASIL, DOCUMENTOS (demonstração)', 9017, 'CO') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
           VALUES (9604, 1, current_date, NULL, 'MSD4E24') ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.romaneio SET data_baixa = NULL WHERE sequencial_romaneio = 9604)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega, codigo_cliente, id_especie_cobranca)
           VALUES (9604, 96040, 1, 0, 9001, 9604), (9605, 96050, 1, 0, 9001, 9606) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9604, p FROM (VALUES (9604), (9605)) v(p)
            WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = p))",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                  codigo_empresa, codigo_cliente, valor_total_nota, data_emissao)
           VALUES (9604, 96041, '1', 'N', 9604, 9604, 1, 9001, 1860, current_date),
                  (9605, 96051, '1', 'N', 9605, 9605, 1, 9001, 742.90, current_date) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                  serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao, numero_protocolo,
                  data_autorizacao)
           VALUES (9604, 1, 'A', 1, 1, 'NFE', '1', 96041, '50' || to_char(current_date, 'YYMM') || :cnpj || '550010000960411000960410',
                   'Mercado Central de Alimentos S.A.', 1860, 120, localtimestamp(0), '150260000096041', localtimestamp(0)),
                  (9605, 1, 'A', 1, 1, 'NFE', '1', 96051, '50' || to_char(current_date, 'YYMM') || :cnpj || '550010000960511000960510',
                   'Mercado Central de Alimentos S.A.', 742.90, 48, localtimestamp(0), '150260000096051', localtimestamp(0))
           ON CONFLICT (id_nota_fiscal) DO NOTHING)",
    };
    // The CNPJ is bound for each statement of the list, although just the insert of the electronic
    // notes names it; that spares a second loop with other bindings.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql), {{QStringLiteral("cnpj"), cnpj}});
    // Bank and account are variants so that they can be null: a title without them is the one paid
    // by the plain species.
    struct Titulo {
        const char* numero;
        double valor;
        int nota, pedido, especie;
        QVariant banco, conta;
    };
    // The first title goes with note 9604 and species 9604, without bank or account, and prints as
    // a duplicata. The second goes with note 9605 and species 9606 on bank 1's account 9004, and
    // prints as a boleto.
    const Titulo titulos[] = {{"96041-1", 1860, 9604, 9604, 9604, {}, {}}, {"96051-1", 742.90, 9605, 9605, 9606, 1, 9004}};
    int boleto = 0;
    for (const Titulo& t : titulos) {
        // Looked up by its number, because its key is not fixed: it depends on the titles that
        // were there when it was first made.
        QVariant chave = banco.scalar(QStringLiteral("SELECT sequencial_titulo_receber FROM tulva_fin.titulo_receber "
                                                     "WHERE codigo_empresa = 1 AND numero_titulo = :n"),
                                      {{QStringLiteral("n"), QString::fromLatin1(t.numero)}});
        if (chave.isNull()) {
            // The next key after the highest one, or 1 in an empty table. The titles' sequence is
            // not advanced by this; CadastrosFaturamento in DemoFaturamento.cpp moves it past such
            // keys before it is used.
            chave = banco.scalar(QStringLiteral("SELECT coalesce(max(sequencial_titulo_receber), 0) + 1 FROM tulva_fin.titulo_receber"));
            banco.execute(QStringLiteral(R"(
                INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
                       parcela, codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria,
                       desconto, codigo_banco, sequencial_conta_corrente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice,
                       situacao_aprovacao)
                VALUES (:t, 1, 1, :numero, 1, 9001, current_date, current_date + 30, current_date + 30, :valor, 2, 0.1, 0, :banco,
                        :conta, 9001, :especie, 1, 'A'))"),
                          {{QStringLiteral("t"), chave}, {QStringLiteral("numero"), QString::fromLatin1(t.numero)},
                           {QStringLiteral("valor"), t.valor}, {QStringLiteral("banco"), t.banco},
                           {QStringLiteral("conta"), t.conta}, {QStringLiteral("especie"), t.especie}});
            // Made together with the title and under the same condition, so a title found on a
            // later run keeps the link it has. The link is what ties the title to its note and
            // order.
            banco.execute(QStringLiteral("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                                         "sequencial_nota_saida, sequencial_pedido) VALUES (:t, :nota, :pedido)"),
                          {{QStringLiteral("t"), chave}, {QStringLiteral("nota"), t.nota}, {QStringLiteral("pedido"), t.pedido}});
        }
        // An account marks the boleto title. Just the second entry has one, so the key returned is
        // that of 96051-1, whether it was found or newly made.
        if (!t.conta.isNull()) boleto = chave.toInt();
    }
    // Without this, the boleto of an earlier run would satisfy the check after the host run even
    // if nothing had been issued.
    banco.execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = :t"),
                  {{QStringLiteral("t"), boleto}});
    // The bank's number and the typeable line are cleared with the boleto, so the values printed
    // at the end come from this run.
    banco.execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL "
                                 "WHERE sequencial_titulo_receber = :t"),
                  {{QStringLiteral("t"), boleto}});
    return boleto;
}

// The standard duplicata layout while it lives; the company's own afterwards.
class DuplicataPadraoDaVez {
public:
    // Reads the company's layout in the initialiser list, before the body overwrites it; the other
    // way round, 'PADRAO' would be what is put back. The table is taken to hold a single row: one
    // value is read, and neither update has a WHERE.
    explicit DuplicataPadraoDaVez(platform::Connection& banco)
        : banco_(banco), antes_(banco.scalar(QStringLiteral("SELECT imprime_duplicata FROM tulva.config_tulva LIMIT 1")))
    {
        banco_.execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_duplicata = 'PADRAO'"));
    }
    // Puts the layout back through the borrowed connection, so the guard must not outlive it.
    ~DuplicataPadraoDaVez()
    {
        // Dropped here because an exception leaving a destructor would end the program, also
        // hiding the error that may have ended the run.
        try {
            banco_.execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_duplicata = :l"), {{QStringLiteral("l"), antes_}});
        } catch (...) {
        }
    }
    // A second copy would restore the layout while the first one still needs the standard one.
    DuplicataPadraoDaVez(const DuplicataPadraoDaVez&) = delete;
    DuplicataPadraoDaVez& operator=(const DuplicataPadraoDaVez&) = delete;

private:
    platform::Connection& banco_;
    QVariant antes_;
};

} // namespace

// The guards end in reverse order of declaration: first the duplicata layout, then the settings,
// the folder with the printing program, the local service and last the session. Each one needs
// something declared above it, so new ones have to keep that order.
void DemoDocumentos(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    ContasBoletoDemonstracao(*banco);
    // Needed before the sample notes, as their access keys contain it, and again for the service's
    // login.
    const QString cnpj = CnpjDemonstracao(*banco);
    const int titulo = CadastrosDocumentos(*banco, cnpj);
    // The Documents run issues boletos only for an account homologated for the title's species:
    // account 9004 with the road's species 9606, still in homologation (the form says so before it prints).
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado)
        SELECT 9606, 9004, 9606, '0'
         WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.homologacao_boleto h
                            WHERE h.sequencial_conta_corrente = 9004 AND h.id_especie_cobranca = 9606))"));

    const ServicoEmissaoLocal::Login login = LoginDemonstracao(cnpj);
    // Started before the database is pointed at it, because the port to store is known once the
    // server is there. The same login goes to both sides, or the console's requests would not
    // match what the server expects. It lives to the end of the function and so answers during the
    // whole host run.
    ServicoEmissaoLocal servidor(login);
    ApontaParaServico(*banco, servidor.porta(), login);

    QDir().mkpath(pasta);
    const QString impresso = QFileInfo(QDir(pasta).filePath(QStringLiteral("documentos-boletos.pdf"))).absoluteFilePath();
    // The wait at the end takes the mere existence of this file as the sign that the print
    // arrived, so a copy from an earlier run has to go first.
    QFile::remove(impresso);
    // Holds the program that stands in for the printer. It is declared before the settings that
    // name that program and lasts until the copy has been waited for.
    QTemporaryDir programas;
    const ConfiguracaoDaVez configuracao({{QStringLiteral("programas/imprime_arquivo"), ImpressoraCopiando(programas, impresso)}});
    const DuplicataPadraoDaVez duplicata(*banco);

    out << "Romaneio 9604's authorised notes 96041 (a duplicata) and 96051 (a boleto) handed from tulvafat's \"Faturamento de "
        << "Saída\" to the e-Doc console through the host, \"Documentos\" pressed:" << Qt::endl;
    // The order of the replies matters: the duplicata's preview is closed first, then the message
    // about the account in homologation is answered, which appears because the homologation row
    // above has homologado '0'.
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
               QStringLiteral("wait F_Faturamento\n"
                              "pick DBGrid1 Romaneio=9604\n"
                              "click b_eDoc\n"
                              "wait F_eDoc\n"
                              "click b_SelecionarTodos\n"
                              "click btnDocumentos\n"
                              "wait F_Preview\n"
                              "close F_Preview\n"
                              "answer Ok ATENÇÃO! Conta Corrente em Homologação!\n"
                              "close F_eDoc\n"
                              "click F_Faturamento/B_Sair\n"),
               out);
    out << "  the duplicata of note 96041 (title 96041-1) shown in the preview" << Qt::endl;
    const platform::Result b = banco->exec(QStringLiteral(
        "SELECT t.numero_titulo, t.numero_titulo_banco, t.linha_digitavel_boleto, b.valor_boleto "
        "  FROM tulva_fin.titulo_receber_boleto b JOIN tulva_fin.titulo_receber t USING (sequencial_titulo_receber) "
        " WHERE b.sequencial_titulo_receber = :t"),
                                           {{QStringLiteral("t"), titulo}});
    // Exactly one, since CadastrosDocumentos deleted the title's boleto before the run.
    if (b.rowCount() != 1) throw platform::Error(QStringLiteral("O boleto do título 96051-1 não foi gravado"));
    out << "  title " << b.value(0, 0).toString() << ": boleto recorded, nosso número " << b.value(0, 1).toString()
        << ", typeable line " << b.value(0, 2).toString() << ", " << Valor(b.value(0, 3)) << Qt::endl;
    // The spooler runs on its own: its copy is waited for.
    const QDeadlineTimer limite(30000);
    while (!QFileInfo::exists(impresso) && !limite.hasExpired()) QThread::msleep(50);
    // The loop ends on either the file or the time limit, so the file is looked for once more to
    // tell the two apart.
    if (!QFileInfo::exists(impresso)) throw platform::Error(QStringLiteral("O boleto impresso não chegou em %1").arg(impresso));
    out << "  the boleto sent to the printer, copied as " << impresso << " (" << QFileInfo(impresso).size() << " bytes)" << Qt::endl;
}

} // namespace tulva::host
