# Омуль байкальский (Coregonus migratorius)
system name:omul baikalsky
name:Омуль байкальский
caught name:омуля байкальского
maximal weight:3000
minimal weight:300
maximal depth:1500
minimal depth:100
favourite depth:bottom-45:center-70:top-45
filter:3
status:1
force:5
endurance:160
accuracy:10
day activity:80
night activity:30
price:9
rate:100
valuable weight:400
power:40
experience:3
exp rate:50
<!nsd
Мормыш:98:bio
Мотыль:75:bio
Опарыш:70:bio
blesna s:60:kolebl
nsd!>
<!bit
tychki
rezkiy
!bit>
<!pr
Манка:Отруби
Анис
!pr>
end!Version-1.5
