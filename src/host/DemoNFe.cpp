// The demo's NF-e road, through the host program, libtulvafat and the emission server's stand-in.
#include "host/DemoNFe.h"

#include "host/DemoCobranca.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

namespace tulva::host {

namespace {

// The sample romaneio, its order and note, and the note's NF-e in editing under a key of the
// company's CNPJ; the sales parameters print notes as PDF.
void CadastrosNFe(platform::Connection& banco, const QString& cnpj)
{
    // The key has 44 characters: '50', four for year and month, the CNPJ's 14 digits and a fixed
    // tail of 24, so a CNPJ with punctuation would spoil its length. In March 2025 the second part
    // is 2503. On a rerun the note goes back to 'D', loses its protocol, authorisation date and
    // XML, and takes the key of the current month. The parameters upsert changes two columns of an
    // existing row and leaves nfe_tarja_cancelada as stored.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe, nfe_tarja_cancelada, imprime_documento_pdf)
           VALUES (1, 1, 1, 1) ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 1, imprime_documento_pdf = 1)",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
           VALUES (9602, 1, current_date, NULL, 'MSD4E22') ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.romaneio SET data_baixa = NULL WHERE sequencial_romaneio = 9602)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega)
           VALUES (9602, 96020, 1, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9602, 9602 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9602))",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa)
           VALUES (9602, 96021, '1', 9602, 9602, 1) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                  serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
           VALUES (9602, 1, 'D', 1, 1, 'NFE', '1', 96021, '50' || to_char(current_date, 'YYMM') || :cnpj || '550010000960211000960210',
                   'Casa de Carnes Pantanal Ltda', 2480, 310.5, localtimestamp(0))
           ON CONFLICT (id_nota_fiscal) DO UPDATE SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL,
                  data_autorizacao = NULL, arquivo_nfe = NULL, chave_acesso = excluded.chave_acesso)",
    };
    // The CNPJ is passed with every statement though just the last one names :cnpj, so this relies
    // on execute accepting a value that the text does not use.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql), {{QStringLiteral("cnpj"), cnpj}});
}

} // namespace

QString ImpressoraCopiando(const QTemporaryDir& programas, const QString& destino)
{
    // The name is fixed, so a folder holds one such script; a second call with the same folder
    // overwrites the first one's destination.
    const QString script = programas.filePath(QStringLiteral("imprime.sh"));
    QFile f(script);
    QString citado = destino;
    // Within single quotes the shell takes everything literally except the quote itself, so each
    // one is closed, escaped and reopened: d'agua.pdf is written as 'd'\''agua.pdf'.
    citado.replace(u'\'', QStringLiteral("'\\''"));
    // A single arg call fills all four %1 marks with the quoted path. Both a failed open and a
    // write result of -1 end in the error.
    if (!f.open(QIODevice::WriteOnly)
        || f.write(QStringLiteral("#!/bin/sh\ncp \"$1\" '%1.parcial' && mv '%1.parcial' '%1'\n").arg(citado).toUtf8()) < 0)
        throw platform::Error(QStringLiteral("Não foi possível gravar %1").arg(script));
    // The script is started as a program, so its owner needs the execute bit; group and others get
    // no access.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // f is closed by its destructor on return, which flushes the buffered text before the caller
    // can put the path to use.
    return script;
}

QString CnpjDemonstracao(platform::Connection& banco)
{
    // The 'g' flag removes every character that is not a digit, not just the first:
    // 12.345.678/0001-95 becomes 12345678000195. The access keys built from it depend on this
    // form.
    return banco.scalar(QStringLiteral("SELECT regexp_replace(cgc, '[^0-9]', '', 'g') FROM tulva_fis.empresa WHERE codigo_empresa = 1"))
        .toString();
}

ServicoEmissaoLocal::Login LoginDemonstracao(const QString& cnpj)
{
    // Each call makes a new password, so the caller must make one login and give that same object
    // to both the service and the parameters.
    return {cnpj, QStringLiteral("demonstracao"), QStringLiteral("faturamento"), QUuid::createUuid().toString(QUuid::WithoutBraces)};
}

void ApontaParaServico(platform::Connection& banco, int porta, const ServicoEmissaoLocal::Login& login)
{
    // On an existing row the contingency reasons are left as stored, while host, port, login and
    // delimiter are replaced. Nothing puts the old values back: the row keeps this run's port and
    // login until the next call overwrites them.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, edoc_delimitador,
               edoc_motivos_contingencia)
        VALUES (1, '127.0.0.1', :porta, :grupo, :usuario, :senha, '|', 'Falha na Sefaz')
        ON CONFLICT (codigo_empresa) DO UPDATE SET edoc_host = excluded.edoc_host, edoc_porta = excluded.edoc_porta,
               edoc_grupo = excluded.edoc_grupo, edoc_usuario = excluded.edoc_usuario, edoc_senha = excluded.edoc_senha,
               edoc_delimitador = excluded.edoc_delimitador)"),
                  {{QStringLiteral("porta"), QString::number(porta)}, {QStringLiteral("grupo"), login.grupo},
                   {QStringLiteral("usuario"), login.usuario}, {QStringLiteral("senha"), login.senha}});
}

// Resets the note, points company 1 at a service started here, lets the roteiro send and print the
// note, then checks the stored row and waits for the printed copy. The service, the script's
// folder and the printer setting are locals, so the wait has to stay inside this function.
void DemoNFe(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    // The same digits go into the note's access key and the login's group, so both come from this
    // one reading of the company's row.
    const QString cnpj = CnpjDemonstracao(*banco);
    CadastrosNFe(*banco, cnpj);

    // The stand-in for this run, its login's password made now; the company's e-Doc parameters
    // point at it.
    const ServicoEmissaoLocal::Login login = LoginDemonstracao(cnpj);
    ServicoEmissaoLocal servidor(login);
    // The port is known once the service object exists, and it has to be stored before the host
    // starts and reads the parameters.
    ApontaParaServico(*banco, servidor.porta(), login);

    // The printer of the run: a script that copies the file it is given into the folder.
    QDir().mkpath(pasta);
    // An absolute path, since the printing script may run from another working directory.
    const QString impresso = QFileInfo(QDir(pasta).filePath(QStringLiteral("nfe-96021.pdf"))).absoluteFilePath();
    // Clears an earlier run's copy, which the wait below would otherwise take for the new one.
    QFile::remove(impresso);
    // Declared before configuracao so that the script still exists for as long as the setting
    // names it.
    QTemporaryDir programas;
    const ConfiguracaoDaVez configuracao({{QStringLiteral("programas/imprime_arquivo"), ImpressoraCopiando(programas, impresso)}});

    out << "Romaneio 9602's note 96021 handed from tulvafat's \"Faturamento de Saída\" to the e-Doc console through the host, "
        << "sent to the emission server's stand-in at " << servidor.url() << " and printed as PDF:" << Qt::endl;
    // The note is sent first and printed afterwards, because what is printed is the authorised
    // document. The "answer" line carries the dialog's exact text, so a change to that message in
    // the program has to be repeated here.
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
               QStringLiteral("wait F_Faturamento\n"
                              "pick DBGrid1 Romaneio=9602\n"
                              "click b_eDoc\n"
                              "wait F_eDoc\n"
                              "click btnEnvia\n"
                              "click b_SelecionarTodos\n"
                              "click btnImprime\n"
                              "answer Ok Documentos impressos na impressora padrão!\n"
                              "close F_eDoc\n"
                              "click F_Faturamento/B_Sair\n"),
               out);
    // The dates are formatted by the database, so the output does not depend on the machine's
    // locale, and the XML is fetched as a length alone.
    const platform::Result n = banco->exec(QStringLiteral(
        "SELECT situacao, numero_protocolo, to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), chave_acesso, length(arquivo_nfe) "
        "  FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 9602"));
    // The setup put the note back to 'D', so an 'A' found here was written after that reset and is
    // not left over from an earlier run.
    if (n.rowCount() != 1 || n.value(0, 0).toString() != u"A")
        throw platform::Error(QStringLiteral("A NF-e 96021 não foi autorizada (situação %1)").arg(n.value(0, 0).toString()));
    out << "  NF-e 96021: situation A, protocol " << n.value(0, 1).toString() << ", authorised " << n.value(0, 2).toString()
        << ", key " << n.value(0, 3).toString() << ", XML of " << n.value(0, 4).toString() << " characters" << Qt::endl;
    // The question mark is added only if there is a query: path /nota with query a=1 prints as
    // /nota?a=1, and without one as /nota. The outer parentheses are needed because << binds more
    // tightly than the conditional operator.
    for (const ServicoEmissaoLocal::Chamada& c : servidor.chamadas())
        out << "  the stand-in got: " << c.metodo << ' ' << c.caminho
            << (c.consulta.isEmpty() ? QString() : u'?' + QString::fromUtf8(c.consulta)) << Qt::endl;
    // The spooler runs on its own: its copy is waited for.
    const QDeadlineTimer limite(30000);
    while (!QFileInfo::exists(impresso) && !limite.hasExpired()) QThread::msleep(50);
    // The script renames its finished copy into place, so a file that exists is complete. After 30
    // seconds without one, the demo fails here.
    if (!QFileInfo::exists(impresso)) throw platform::Error(QStringLiteral("O DANFE impresso não chegou em %1").arg(impresso));
    out << "  the DANFE sent to the printer, copied as " << impresso << " (" << QFileInfo(impresso).size() << " bytes)" << Qt::endl;
}

namespace {

// The sample romaneio 9603 of company 1 with its authorised note 96031, carried by manifest 9603
// (in editing, closing in the list, company 1's CNPJ) from Campo Grande to Campo Grande; put back
// so on every run.
void CadastrosMDFe(platform::Connection& banco, const QString& cnpj)
{
    // The manifest is reset on every run, with a new key and emission date and its authorisation
    // and closing data cleared. The note keeps its first row, so its key can carry an older month
    // than the manifest's. Three figures must agree across the rows: the manifest's goods value
    // 3120 and gross weight 402.5 repeat the note's, and chave_acesso_digito 8 is the last digit
    // of the manifest's key. Change them together.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
           VALUES (9603, 1, current_date, NULL, 'MSD4E23') ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.romaneio SET data_baixa = NULL WHERE sequencial_romaneio = 9603)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega)
           VALUES (9603, 96030, 1, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9603, 9603 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9603))",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa)
           VALUES (9603, 96031, '1', 9603, 9603, 1) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                  serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
           VALUES (9603, 1, 'A', 1, 1, 'NFE', '1', 96031, '50' || to_char(current_date, 'YYMM') || :cnpj || '550010000960311000960310',
                   'Casa de Carnes Pantanal Ltda', 3120, 402.5, localtimestamp(0))
           ON CONFLICT (id_nota_fiscal) DO NOTHING)",
        R"(INSERT INTO tulva_fin.cidade (codigo_cidade, id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
           VALUES (9603, 9603, 9603, 'CAMPO GRANDE', 'MS', 5002704) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.mdfe (id_mdfe, codigo_empresa, situacao, situacao_fechamento, forma_emissao, chave_acesso,
               chave_acesso_digito, numero_mdfe, serie, modelo_codigo_documento, data_emissao, tipo_ambiente, tipo_emitente,
               modalidade_transporte, processo_emissao, processo_emissao_versao, uf_carregamento_inicial, uf_descarregamento_final,
               emitente_cnpj, emitente_ie, emitente_nome, emitente_logradouro, emitente_numero, emitente_bairro,
               emitente_municipio_codigo, emitente_municipio_nome, emitente_uf, emitente_uf_codigo_ibge, total_quantidade_nfe,
               total_valor_mercadoria_transp, total_unidade_medida_carga, total_peso_bruto_carga, rntrc, sequencial_romaneio,
               veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf)
           VALUES (9603, 1, 'D', 'F', 1, '50' || to_char(current_date, 'YYMM') || :cnpj || '580010000096031000096038', 8, 9603, '1', '58',
                   localtimestamp(0), 2, 2, 1, 0, '3.00', 'MS', 'MS', :cnpj, '280000000', 'FRIGORIFICO DEMONSTRACAO LTDA',
                   'RUA UM', '1', 'CENTRO', 5002704, 'CAMPO GRANDE', 'MS', 50, 1, 3120, '01', 402.5, '1234567', 9603, 'TR03',
                   'MSD4E23', 9000, '03', '02', 'MS')
           ON CONFLICT (id_mdfe) DO UPDATE SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL, data_autorizacao = NULL,
                  arquivo_mdfe = NULL, data_encerramento = NULL, numero_protocolo_encerramento = NULL,
                  chave_acesso = excluded.chave_acesso, data_emissao = excluded.data_emissao)",
        R"(INSERT INTO tulva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome)
           VALUES (9603, 9603, 5002704, 'CAMPO GRANDE') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, id_nota_fiscal, municipio_descarregamento_id)
           VALUES (9603, 9603, 3, 9603, 9603) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
           VALUES (9603, 9603, 'PEDRO MOTORISTA', '11144477735') ON CONFLICT DO NOTHING)",
    };
    // Two of the statements use :cnpj, the note's and the manifest's; the rest are given it as
    // well and ignore it.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql), {{QStringLiteral("cnpj"), cnpj}});
}

} // namespace

// Follows the NF-e demo's steps without the printer, so there is nothing to wait for once the host
// has finished. Both demos write the same parameters row of company 1; run at the same time, one
// would redirect the other's host to its own service.
void DemoMDFe(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    const QString cnpj = CnpjDemonstracao(*banco);
    CadastrosMDFe(*banco, cnpj);
    const ServicoEmissaoLocal::Login login = LoginDemonstracao(cnpj);
    ServicoEmissaoLocal servidor(login);
    // The login passed here must be the object the service was built with, since its password
    // exists nowhere else.
    ApontaParaServico(*banco, servidor.porta(), login);

    out << "Romaneio 9603's manifest 9603 handed from tulvafat's \"Faturamento de Saída\" to the e-Doc console's MDF-e tab "
        << "through the host, sent to the emission server's stand-in at " << servidor.url() << " and closed:" << Qt::endl;
    // "Encerra" follows "Envia" because a manifest has to be authorised before it can be closed.
    // The closing asks for confirmation, and the "answer" line replies Yes to that exact question.
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
               QStringLiteral("wait F_Faturamento\n"
                              "pick DBGrid1 Romaneio=9603\n"
                              "click b_MDFe\n"
                              "wait F_eDoc\n"
                              "click btnEnvia\n"
                              "click btnEncerra\n"
                              "answer Yes Deseja realmente Encerrar esta(s) MDFe(s)?\n"
                              "close F_eDoc\n"
                              "click F_Faturamento/B_Sair\n"),
               out);
    const platform::Result m = banco->exec(QStringLiteral(
        "SELECT situacao, numero_protocolo, numero_protocolo_encerramento, to_char(data_encerramento, 'DD/MM/YYYY'), chave_acesso, "
        "       length(arquivo_mdfe) FROM tulva_fis.mdfe WHERE id_mdfe = 9603"));
    // Checks the final state alone: 'E' is reached through the authorisation, so a failure in
    // either step leaves another letter, which the message reports.
    if (m.rowCount() != 1 || m.value(0, 0).toString() != u"E")
        throw platform::Error(QStringLiteral("O MDF-e 9603 não foi encerrado (situação %1)").arg(m.value(0, 0).toString()));
    // The cells are printed in a different order from the query's: the closing date is column 3
    // and its protocol column 2. Adding a column to the query shifts these numbers.
    out << "  MDF-e 9603: situation E, protocol " << m.value(0, 1).toString() << ", closed on " << m.value(0, 3).toString()
        << " with protocol " << m.value(0, 2).toString() << ", key " << m.value(0, 4).toString() << ", XML of "
        << m.value(0, 5).toString() << " characters" << Qt::endl;
    for (const ServicoEmissaoLocal::Chamada& c : servidor.chamadas())
        out << "  the stand-in got: " << c.metodo << ' ' << c.caminho
            << (c.consulta.isEmpty() ? QString() : u'?' + QString::fromUtf8(c.consulta)) << Qt::endl;
}

} // namespace tulva::host
